#include <windows/alap.h>

#include <controls/anibutton.h>
#include <controls/controls.h>
#include <controls/layout.h>
#include <controls/module1.h>
#include <controls/panel3d.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/howtouse.h>
#include <widgets/navigator.h>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <array>

using namespace Controls;

namespace {

// The controls of the window, in the order of its layout table.
const Layout::Rows& controlRows() {
    using Layout::Kind;
    // The table below is static: it is filled on the first call, and later calls return the same
    // rows.
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("MS Serif");
    const QString times = QStringLiteral("Times New Roman");
    // Shared by the four exercise buttons, as the next look is by the labels beside them, so a
    // change here alters the whole group.
    const Look exercise{.family = sans, .size = 13.5, .fore = WindowText, .back = 0x00E0E0E0};
    const Look task{.family = serif, .size = 9.75};
    const QString writingHand = QStringLiteral(":/pictures/writing_hand.svg");
    const QString pointingHand = QStringLiteral(":/pictures/pointing_hand.svg");
    // clang-format off
    static const Layout::Rows rows{
        {.name = "Panel3D1", .kind = Kind::Panel, .caption = "Choose an exercise and click the icon",
         .left = 360, .top = 240, .width = 5295, .height = 750,
         .look = {.family = times, .size = 14.25, .fore = 0x00808000, .back = 0x00C0C0C0},
         .outerBevel = Panel3D::Bevel::Raised, .innerBevel = Panel3D::Bevel::None},
        {.name = "AniButton1", .kind = Kind::AniButton, .caption = "&1",
         .left = 240, .top = 1560, .width = 1215, .height = 510,
         .look = exercise, .firstFrame = writingHand, .secondFrame = pointingHand},
        {.name = "AniPushButton1", .kind = Kind::AniButton, .caption = "&2",
         .left = 240, .top = 2160, .width = 1215, .height = 510,
         .look = exercise, .firstFrame = writingHand, .secondFrame = pointingHand},
        {.name = "AniButton4", .kind = Kind::AniButton, .caption = "&3",
         .left = 240, .top = 2760, .width = 1215, .height = 510,
         .look = exercise, .firstFrame = writingHand, .secondFrame = pointingHand},
        {.name = "AniPushButton3", .kind = Kind::AniButton, .caption = "&5",
         .left = 240, .top = 3360, .width = 1215, .height = 510,
         .look = exercise, .firstFrame = writingHand, .secondFrame = pointingHand},
        {.name = "Label1", .kind = Kind::Label, .caption = "Write the \"-hat/-het\" modal form of the verbs.",
         .left = 1680, .top = 1560, .width = 3855, .height = 495, .look = task},
        {.name = "Label3", .kind = Kind::Label,
         .caption = "Answer the qustions according to the signs. (-hat/-het)",
         .left = 1680, .top = 2160, .width = 3855, .height = 495, .look = task},
        {.name = "Label4", .kind = Kind::Label, .caption = "Put in the missing word or suffix.",
         .left = 1680, .top = 2880, .width = 3855, .height = 495, .look = task},
        {.name = "Label6", .kind = Kind::Label, .caption = "Put in the missing words and suffixis.",
         .left = 1680, .top = 3480, .width = 4215, .height = 375, .look = task},
        {.name = "Command1", .kind = Kind::Button, .caption = "&End",
         .left = 2040, .top = 5880, .width = 1215, .height = 495,
         .look = {.size = 12, .back = WindowBackground}},
    };
    // clang-format on
    return rows;
}

// The exercise buttons from the top, each with the label beside it that names its exercise.
// The lesson's exercises take them in the lesson's order: the button is captioned with the
// exercise's number, the label with its line for the main menu.
struct ExerciseButton {
    const char* name;
    const char* task;
};

// clang-format off
constexpr std::array<ExerciseButton, 4> ExerciseButtons{{
    {"AniButton1",     "Label1"},
    {"AniPushButton1", "Label3"},
    {"AniButton4",     "Label4"},
    {"AniPushButton3", "Label6"},
}};
// clang-format on

} // namespace

// Both arguments are kept as references, so the session and the navigator must outlive the window.
Alap::Alap(Drill::Session& session, Navigator& navigator)
    : FormWindow(QStringLiteral("alap"), QSize(5985, 6915)), m_session(session), m_navigator(navigator) {}

void Alap::createControls(QWidget* client) {
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setColours(client, WindowText, ButtonFace);

    const Layout::Built built = Layout::build(client, controlRows());
    const QList<Lesson::Exercise>& exercises = m_session.lesson().exercises;
    for (std::size_t i = 0; i < ExerciseButtons.size(); ++i) {
        const ExerciseButton& entry = ExerciseButtons[i];
        auto* button = built.get<AniButton>(QLatin1String(entry.name));
        auto* task = built.get<QLabel>(QLatin1String(entry.task));
        if (qsizetype(i) >= exercises.size()) {
            button->hide();
            task->hide();
            continue;
        }
        const int number = exercises[qsizetype(i)].number;
        button->setText(QStringLiteral("&%1").arg(number));
        task->setText(exercises[qsizetype(i)].menu);
        // AniButton1_Click, AniPushButton1_Click, AniButton4_Click, AniPushButton3_Click:
        // the exercise's code stored, its window opened and adjusted, the main menu closed.
        connect(button, &AniButton::clicked, this, [this, number] { m_navigator.moveTo(number, this); });
        // A screen reader says each exercise button's number and then the task beside it.
        button->setAccessibleDescription(task->text());
    }
    // Command1_Click: End.
    connect(built.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &Alap::endChosen);

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* mnuabout = mnuHelp->addAction(QStringLiteral("&About..."));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    // mnuabout_Click: the About window.
    connect(mnuabout, &QAction::triggered, this, &Alap::aboutChosen);
    // Below About, a short guide for a new learner.
    QAction* howToUse = mnuHelp->addAction(QStringLiteral("&How to use"));
    howToUse->setObjectName(QStringLiteral("mnuHowToUse"));
    connect(howToUse, &QAction::triggered, this, [this] { HowToUse::openOver(this); });
    // The learner's progress: rates per run, the items and kinds of miss that come back.
    QAction* progress = mnuHelp->addAction(QStringLiteral("P&rogress…"));
    progress->setObjectName(QStringLiteral("mnuProgress"));
    connect(progress, &QAction::triggered, this, [this] { m_navigator.openProgress(this); });
}

void Alap::formLoad() {
    emit loading();
    adjustSize();
    Module1::CenterForm(this);
    Module1::setTopmost(this, true);
    m_session.SetMessages();
    m_session.MsgTitle += Drill::Messages::lessonSuffix(m_session.lesson().title);
    setWindowTitle(m_session.MsgTitle);
}
