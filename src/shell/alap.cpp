/*
 * Builds the main menu: a button for each exercise with its task beside it, an End button and a
 * Help menu. The exercise buttons come from a static table, and a click passes that row's number
 * and adjustments to the navigator, with this window as the place the learner leaves. End and
 * About only emit signals, so the window's owner decides what follows. On loading, the form
 * announces itself first, then sizes, places and titles itself from the shared session.
 */
#include <shell/alap.h>

#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/anibutton.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/navigator.h>
#include <widgets/panel3d.h>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using namespace Controls;

namespace {

// What each exercise button stores and how it adjusts the window it opens.
struct ExerciseButton {
    // Serves as the button's object name and as the key that pairs it with its label in
    // createControls(), so both places must change together.
    const char* name;
    const char* caption;
    int top;
    int exerciseNo;
    Adjustments adjustments;
};

// The list is built on the first call and lives until the program ends, which lets the click
// handlers keep references to its entries. The numbers skip 4, so a row's position is not its
// exercise: the fourth row opens exercise 5.
const QList<ExerciseButton>& exerciseButtons() {
    // clang-format off
    static const QList<ExerciseButton> buttons{
        {"AniButton1",     "&1", 1560, 1, Openings::exercise1()},
        {"AniPushButton1", "&2", 2160, 2, Openings::exercise2or3(2)},
        {"AniButton4",     "&3", 2760, 3, Openings::exercise2or3(3)},
        {"AniPushButton3", "&5", 3360, 5, Openings::exercise5()},
    };
    // clang-format on
    return buttons;
}

} // namespace

Alap::Alap(Drill::Session& session, Navigator& navigator)
    : FormWindow(QStringLiteral("alap"), QSize(5985, 6915)), m_session(session), m_navigator(navigator) {}

void Alap::createControls(QWidget* client) {
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setColours(client, WindowText, ButtonFace);

    auto* Panel3D1 = new Panel3D(client);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setGeometry(twips(360, 240, 5295, 750));
    Panel3D1->setBevels(Panel3D::Bevel::Raised, Panel3D::Bevel::None);
    Panel3D1->setCaption(QStringLiteral("Choose an exercise and click the icon"));
    Panel3D1->setFont(vbFont(QStringLiteral("Times New Roman"), 14.25));
    setColours(Panel3D1, 0x00808000, 0x00C0C0C0);

    const Picture::Handle writingHand = Picture::load(QStringLiteral(":/pictures/writing_hand.svg"));
    const Picture::Handle pointingHand = Picture::load(QStringLiteral(":/pictures/pointing_hand.svg"));
    for (const ExerciseButton& entry : exerciseButtons()) {
        auto* button = new AniButton(client);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setText(QString::fromLatin1(entry.caption));
        // Rows are 600 twips apart and a button is 510 high, which leaves a gap of 90.
        button->setGeometry(twips(240, entry.top, 1215, 510));
        button->setFont(vbFont(QStringLiteral("MS Sans Serif"), 13.5));
        setColours(button, WindowText, 0x00E0E0E0);
        button->setFrames(writingHand, pointingHand);
        // entry refers into the static table, not to a copy, so it stays valid after this loop has
        // ended.
        connect(button, &AniButton::clicked, this,
                [this, &entry] { m_navigator.moveTo(entry.exerciseNo, entry.adjustments, this); });
    }

    const Look serif{.family = QStringLiteral("MS Serif"), .size = 9.75};
    QLabel* Label1 = addLabel(client, QStringLiteral("Label1"),
                              QStringLiteral("Write the \"-hat/-het\" modal form of the verbs."),
                              twips(1680, 1560, 3855, 495), serif);
    QLabel* Label3 = addLabel(client, QStringLiteral("Label3"),
                              QStringLiteral("Answer the qustions according to the signs. (-hat/-het)"),
                              twips(1680, 2160, 3855, 495), serif);
    QLabel* Label4 =
        addLabel(client, QStringLiteral("Label4"), QStringLiteral("Put in the missing word or suffix."),
                 twips(1680, 2880, 3855, 495), serif);
    QLabel* Label6 =
        addLabel(client, QStringLiteral("Label6"), QStringLiteral("Put in the missing words and suffixis."),
                 twips(1680, 3480, 4215, 375), serif);
    // A screen reader says each exercise button's number and then the task beside it.
    for (const auto& [button, label] :
         {std::pair{"AniButton1", Label1}, std::pair{"AniPushButton1", Label3},
          std::pair{"AniButton4", Label4}, std::pair{"AniPushButton3", Label6}}) {
        // A name that matches no button is passed over, and that button goes without a
        // description.
        if (auto* exercise = client->findChild<AniButton*>(QLatin1String(button)))
            exercise->setAccessibleDescription(label->text());
    }

    auto* Command1 = addButton(client, QStringLiteral("Command1"), QStringLiteral("&End"),
                               twips(2040, 5880, 1215, 495), {.size = 12, .back = WindowBackground});
    connect(Command1, &QPushButton::clicked, this, &Alap::endChosen);

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* mnuabout = mnuHelp->addAction(QStringLiteral("&About..."));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    connect(mnuabout, &QAction::triggered, this, &Alap::aboutChosen);
}

// loading goes out before the window is placed, so the background window that the shell opens on
// it comes first. The size is settled before centring, because the position depends on it.
void Alap::formLoad() {
    emit loading();
    adjustSize();
    Module1::CenterForm(this);
    Module1::setTopmost(this, true);
    m_session.SetMessages();
    // The suffix goes into the shared session, so it reaches further than this title bar.
    m_session.MsgTitle += Drill::Messages::LessonSuffix;
    setWindowTitle(m_session.MsgTitle);
}
