#include <exercises/cloze/d5.h>

#include <controls/accessibleclass.h>
#include <controls/controls.h>
#include <controls/focus.h>
#include <controls/layout.h>
#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/navigator.h>

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Controls;
using Cloze::GapCount;
using Cloze::PieceCount;

namespace {

// Colours of the gaps.
constexpr quint32 Black = 0x00000000;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Cyan = 0x00FFFF00;

// Every gap and piece box is one text line high.
constexpr int BoxHeight = 435;

struct GapPlace {
    int left;
    int top;
    int width;
};

struct PiecePlace {
    int left;
    int top;
    int width;
    int tab;
};

// clang-format off
// Places of the gaps 0 to 23 in twips; the tab position of gap n is n.
constexpr Drill::Indexed<GapPlace, GapCount> GapPlaces{{{
    {1800, 1200, 1695}, {3480, 1200,  735}, {4920, 1200, 1215}, {6600, 1200, 1575}, //  0- 3
    { 240, 1800, 1455}, {2400, 1800, 1455}, {3840, 1800,  855}, {5040, 1800,  975}, //  4- 7
    {7800, 1800, 1215}, { 240, 2400, 1095}, {2640, 2400, 1215}, {3840, 2400,  975}, //  8-11
    {7080, 2400, 1215}, { 240, 3000, 1455}, {2040, 3000, 1575}, {3600, 3000, 1215}, // 12-15
    {5520, 3000,  975}, {6480, 3000, 1215}, { 960, 3600, 1095}, {3720, 3600, 1095}, // 16-19
    {4800, 3600, 1335}, {7440, 3600, 1215}, { 240, 4200, 1695}, {2880, 4200, 1215}, // 20-23
}}};

// Places and tab positions of the pieces 0 to 18.
constexpr Drill::Indexed<PiecePlace, PieceCount> PiecePlaces{{{
    { 240, 1200,  975, 36}, //  0
    {1200, 1200,  615, 37}, //  1
    {4200, 1200,  735, 38}, //  2
    {6120, 1200,  495, 39}, //  3
    {8160, 1200,  375, 40}, //  4
    {1680, 1800,  735, 41}, //  5
    {4680, 1800,  375, 42}, //  6
    {6000, 1800, 1815, 43}, //  7
    {1320, 2400, 1335, 44}, //  8
    {4800, 2400, 2295, 45}, //  9
    {1680, 3000,  375, 46}, // 10
    {4800, 3000,  735, 47}, // 11
    {7680, 3000,  975, 48}, // 12
    { 240, 3600,  735, 49}, // 13
    {2040, 3600, 1695, 55}, // 14
    {6120, 3600, 1335, 56}, // 15
    {8640, 3600,  375, 57}, // 16
    {1920, 4200,  975, 58}, // 17
    {4080, 4200,  375, 59}, // 18
}}};
// clang-format on

using Drill::text;

} // namespace

// ---------------------------------------------------------------------------------------
// The person list

namespace {

// What a screen reader gets from the person list. Qt's own interface of an editable
// combo box names it, on Linux, by the text of its field ("Ki?"), so the name the window
// gives it would never be heard: this one is named by its accessible name and shows the
// field's text as its value. Its children are the field and the list; it opens the list
// as its action.
class AccessiblePersonCombo : public QAccessibleWidget {
public:
    explicit AccessiblePersonCombo(PersonCombo* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        return state;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index == own)
            return QAccessible::queryAccessibleInterface(combo()->view());
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->object() == combo()->view())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PersonCombo* combo() const { return static_cast<PersonCombo*>(widget()); }
};

} // namespace

PersonCombo::PersonCombo(QWidget* parent) : QComboBox(parent) {
    AccessibleClass<PersonCombo, AccessiblePersonCombo>::install();
    setEditable(true);
    // Enter in the field never adds the typed text to the list, and nothing completes
    // a typed name from the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_fromList = false; });
    connect(this, &QComboBox::textActivated, this, [this] {
        if (!m_fromList)
            return; // a typed name that happens to spell an item
        m_fromList = false;
        emit itemChosen();
    });
}

void PersonCombo::showPopup() {
    m_fromList = true;
    QComboBox::showPopup();
}

void PersonCombo::hidePopup() {
    QComboBox::hidePopup();
    // The item picked in the list is reported right after the list closes; a list
    // closed without a pick leaves nothing chosen.
    QMetaObject::invokeMethod(
        this, [this] { m_fromList = false; }, Qt::QueuedConnection);
}

void PersonCombo::keyPressEvent(QKeyEvent* event) {
    const bool movesThroughList = !(event->modifiers() & Qt::AltModifier) &&
                                  (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                                   event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    if (!movesThroughList) {
        QComboBox::keyPressEvent(event);
        return;
    }
    m_fromList = true;
    QComboBox::keyPressEvent(event);
    m_fromList = false;
}

void PersonCombo::wheelEvent(QWheelEvent* event) {
    m_fromList = true;
    QComboBox::wheelEvent(event);
    m_fromList = false;
}

// ---------------------------------------------------------------------------------------
// The window

D5::D5(Drill::Session& session, Navigator& navigator)
    : ExerciseWindow(QStringLiteral("d5"), QSize(9210, 5880), session, navigator) {
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { focusChanged(now); });
}

D5::~D5() {
    disconnect(m_focusWatch);
}

namespace {

// The layout of the window, one row a control, in stacking order; the rows of the gaps
// and the pieces come from their place tables.
Layout::Rows layoutRows() {
    using Layout::Kind;
    using Layout::Option;
    using Layout::Row;
    const Look small{.size = 9.75, .back = ButtonFace};
    const Look smallWhite{.size = 9.75, .back = WindowBackground};
    const Look number{.size = 13.5, .back = WindowBackground};
    const Look goTo{.family = QStringLiteral("Arial"), .size = 12, .fore = White, .align = Qt::AlignHCenter};
    const Look task{.size = 12, .fore = White};
    const Look person{.size = 12, .back = 0x0000C000};
    // MS Serif 13.5 is drawn in Liberation Serif 18 pixels high, 20 with its descent:
    // one pixel more than the bordered label leaves inside its frame and indent, which
    // cut off the bottom of the letters. 12.75 points (17 pixels) fit.
    const Look legend{.family = QStringLiteral("MS Serif"),
                      .size = 12.75,
                      .fore = 0x00C0FFFF,
                      .back = 0x00404040,
                      .align = Qt::AlignHCenter,
                      .border = true};
    const auto makeCombo = [](QWidget* parent) -> QWidget* { return new PersonCombo(parent); };

    Layout::Rows rows;
    // clang-format off
    rows << Row{.name = "Command1",  .kind = Kind::Button, .caption = "&Start",           .left = 0,    .top = 0,   .width = 1095, .height = 495, .look = smallWhite, .tab = 24}
         << Row{.name = "Command4",  .kind = Kind::Button, .caption = "S&olution",        .left = 1080, .top = 0,   .width = 1095, .height = 495, .look = smallWhite, .tab = 25}
         << Row{.name = "Command9",  .kind = Kind::Button, .caption = "&Help",            .left = 2160, .top = 0,   .width = 1095, .height = 495, .look = small,      .tab = 34}
         << Row{.name = "Command3",  .kind = Kind::Button, .caption = "&Exit",            .left = 3240, .top = 0,   .width = 1095, .height = 495, .look = smallWhite, .tab = 31}
         << Row{.name = "Label4",    .kind = Kind::Label,  .caption = "Go to exercise:",  .left = 4800, .top = 120, .width = 1935, .height = 375, .look = goTo}
         << Row{.name = "Command5",  .kind = Kind::Button, .caption = "&1",               .left = 6840, .top = 0,   .width = 615,  .height = 495, .look = number,     .tab = 27}
         << Row{.name = "Command6",  .kind = Kind::Button, .caption = "&2",               .left = 7440, .top = 0,   .width = 615,  .height = 495, .look = number,     .tab = 28}
         << Row{.name = "Command7",  .kind = Kind::Button, .caption = "&3",               .left = 8040, .top = 0,   .width = 615,  .height = 495, .look = number,     .tab = 29}
         // "&5" is disabled by every opener; it has nothing to do.
         << Row{.name = "Command11", .kind = Kind::Button, .caption = "&5",               .left = 8640, .top = 0,   .width = 615,  .height = 495, .look = number,     .tab = 51}
         // The task line is written by the load step.
         << Row{.name = "Label2",    .kind = Kind::Label,  .caption = "",                 .left = 240,  .top = 600, .width = 5175, .height = 375, .look = task}
         << Row{.name = "Combo1",    .kind = Kind::Custom, .caption = "",                 .left = 5280, .top = 600, .width = 1455, .height = 420, .look = person,     .tab = 50,
                .accessibleName = "Person", .make = makeCombo};
    // clang-format on

    // The gaps, each showing its base word, black on white; the tab position of gap n is
    // n. A screen reader tells them by the names and sentences the drill gives them
    // (D5::describeGaps).
    const Look gapLook{.family = QStringLiteral("MS Serif"),
                       .size = 12,
                       .fore = Black,
                       .back = White,
                       .align = Qt::AlignHCenter};
    for (int n = 0; n < GapCount; ++n) {
        const GapPlace& place = GapPlaces[n];
        const QString base = text(Cloze::Gaps[n].base);
        rows << Row{.name = arrayName(QStringLiteral("Text1"), n),
                    .kind = Kind::TextBox,
                    .caption = base,
                    .left = place.left,
                    .top = place.top,
                    .width = place.width,
                    .height = BoxHeight,
                    .look = gapLook,
                    .tab = n,
                    .options = Option::HunKeys};
    }

    // The pieces: white behind the first two and the last five, the window colour behind
    // the others; the text in the window-text colour, black in piece 1; piece 4 stands
    // to the left, piece 9 never wraps.
    for (int k = 0; k < PieceCount; ++k) {
        const PiecePlace& place = PiecePlaces[k];
        const bool whiteBack = k <= 1 || k >= 14;
        rows << Row{.name = arrayName(QStringLiteral("Text2"), k),
                    .kind = Kind::TextBox,
                    .caption = text(Cloze::Pieces[k]),
                    .left = place.left,
                    .top = place.top,
                    .width = place.width,
                    .height = BoxHeight,
                    .look = {.family = QStringLiteral("MS Serif"),
                             .size = 12,
                             .fore = k == 1 ? Black : WindowText,
                             .back = whiteBack ? White : WindowBackground,
                             .align = k == 4 ? Qt::AlignLeft : Qt::AlignHCenter},
                    .tab = place.tab,
                    .options = k == 9 ? Layout::Options(Option::SingleLine) : Layout::Options()};
    }

    // clang-format off
    rows << Row{.name = "Command2",  .kind = Kind::Button, .caption = "&Next",            .left = 3840, .top = 4800, .width = 1095, .height = 495, .look = small,     .tab = 32}
         << Row{.name = "Command10", .kind = Kind::Button, .caption = "&Char",            .left = 240,  .top = 4920, .width = 735,  .height = 495, .look = small,     .tab = 35}
         << Row{.name = "Label3",    .kind = Kind::Label,  .caption = Drill::KeyLegend,   .left = 240,  .top = 5400, .width = 8895, .height = 375, .look = legend,
                .options = Option::Hidden};
    // clang-format on
    return rows;
}

} // namespace

void D5::createControls(QWidget* client) {
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 12));
    setColours(client, std::nullopt, 0x00808080);
    m_focusHolder = nullptr;
    m_comparisonTarget = nullptr;
    m_startedSinceOpening = false;

    const Layout::Rows rows = layoutRows();
    const Layout::Built built = Layout::build(client, rows);
    m_tabIndex.clear();
    for (const Layout::Row& row : rows) {
        if (row.tab >= 0)
            m_tabIndex.insert(built.get<QWidget>(row.name), row.tab);
    }

    Command1 = built.get<QPushButton>("Command1");
    Label2 = built.get<QLabel>("Label2");
    Label3 = built.get<QLabel>("Label3");

    Combo1 = built.get<PersonCombo>("Combo1");
    Combo1->setEditText(QStringLiteral("Ki?"));
    Combo1->lineEdit()->setAccessibleName(QStringLiteral("Person"));
    Combo1->view()->setAccessibleName(QStringLiteral("Person"));

    for (int n = 0; n < GapCount; ++n) {
        Text1[n] = built.get<TextBox>(arrayName("Text1", n));
        connect(Text1[n], &TextBox::keyDown, this,
                [this, n](int key, Qt::KeyboardModifiers modifiers, const QString& typed) {
                    Text1_KeyDown(n, key, modifiers, typed);
                });
    }
    for (int k = 0; k < PieceCount; ++k) {
        auto* box = built.get<TextBox>(arrayName("Text2", k));
        // A piece is named by its place; a screen reader reads its text as the box's
        // text, once.
        box->setAccessibleName(QStringLiteral("Piece %1 of %2").arg(k + 1).arg(PieceCount));
        Text2[k] = box;
    }

    auto* Command2 = built.get<QPushButton>("Command2");
    setDefaultButton(Command2);
    addOptionsMenu();

    connect(Combo1, &PersonCombo::itemChosen, this, &D5::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &D5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &D5::Command2_Click);
    connect(built.get<QPushButton>("Command4"), &QPushButton::clicked, this, &D5::Command4_Click);
    connect(built.get<QPushButton>("Command9"), &QPushButton::clicked, this, &D5::Command9_Click);
    describeChar(*built.get<QPushButton>("Command10"));
    connect(built.get<QPushButton>("Command10"), &QPushButton::clicked, this, &D5::Command10_Click);
    connect(built.get<QPushButton>("Command3"), &QPushButton::clicked, this, &D5::Command3_Click);
    connect(built.get<QPushButton>("Command5"), &QPushButton::clicked, this, &D5::Command5_Click);
    connect(built.get<QPushButton>("Command6"), &QPushButton::clicked, this, &D5::Command6_Click);
    connect(built.get<QPushButton>("Command7"), &QPushButton::clicked, this, &D5::Command7_Click);
}

void D5::formLoad() {
    Module1::CenterForm(this);
    mnuOntop_Click();
    Combo1->addItem(text(Cloze::Persons[0].item));
    Combo1->addItem(text(Cloze::Persons[1].item));
    Combo1->addItem(text(Cloze::Persons[2].item));
    // Adding the first item selects it; the field keeps reading "Ki?".
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Ki?"));
    const Drill::ClozeDrill::Screen screen = *m_drill.load().screen;
    showPieces(screen);
    describeGaps();
    setWindowTitle(session().MsgTitle + QStringLiteral(": %1.").arg(session().numberOf(Lesson::Kind::Text)));
    Label2->setText(QStringLiteral("5. Put in the missing words and suffexes."));
    // The window shows with the focus in gap 0; entering it runs its Gap focus.
    Text1[*screen.focus]->setFocus();
}

// Pieces 0 and 1, where a step writes them.
void D5::showPieces(const Drill::ClozeDrill::Screen& screen) {
    if (screen.beginning)
        Text2[0]->setText(*screen.beginning);
    if (screen.dayWord)
        Text2[1]->setText(*screen.dayWord);
}

// Each gap is named by the drill and described by its sentence; the names change with
// the beginning of the text, which follows the person.
void D5::describeGaps() {
    // Only what changes is written: every change is an event for the screen reader.
    for (int n = 0; n < GapCount; ++n) {
        if (const QString name = m_drill.gapName(n); Text1[n]->accessibleName() != name)
            Text1[n]->setAccessibleName(name);
        if (const QString sentence = m_drill.gapSentence(n); Text1[n]->accessibleDescription() != sentence)
            Text1[n]->setAccessibleDescription(sentence);
    }
}

// The controls go: nothing may find a tab position by their addresses any more.
void D5::formUnload() {
    m_tabIndex.clear();
}

QString D5::spokenItem() const {
    const TextBox* box = Text1[m_drill.gap()];
    return box ? m_drill.spokenItem(box->text()) : QString();
}

int D5::tabIndexOf(const QWidget* control) const {
    return m_tabIndex.value(control, -1);
}

// ---------------------------------------------------------------------------------------
// Handlers

// Piece 1, the gaps and the answers in force stay: the person takes effect at the next
// Start.
void D5::Combo1_Click() {
    const Drill::ClozeDrill::Step step = m_drill.choosePerson(Combo1->currentText());
    if (!step.screen)
        return;
    showPieces(*step.screen);
    describeGaps();
}

void D5::Command1_Click() {
    beginRun(m_drill.start());
}

bool D5::startPractice(const Drill::ItemKeys& items) {
    const int person = m_drill.person();
    const Drill::ClozeDrill::Step step = m_drill.practise(items);
    if (!step.runStarted)
        return false;
    // The text is rewritten for the person whose gaps are practised.
    if (m_drill.person() != person) {
        Combo1->setCurrentIndex(m_drill.person());
        Combo1->setEditText(text(Cloze::Persons[m_drill.person()].item));
    }
    beginRun(step);
    return true;
}

void D5::beginRun(const Drill::ClozeDrill::Step& step) {
    client()->setAccessibleName(QString());
    recordStep(step);
    const Drill::ClozeDrill::Screen& screen = *step.screen;
    // Pressed from the gap the run starts in (Alt+S, Alt+R), the focus stays where it is
    // and says nothing of the gap: the announcement names it.
    const bool gapHadFocus = Text1[*screen.focus]->hasFocus();
    // Every gap open again, its base word in blue on white; in a practice run the gaps
    // not to practise are shown accepted.
    for (int n = 0; n < GapCount; ++n) {
        setColours(Text1[n], Blue, White);
        Text1[n]->setEnabled(true);
        Text1[n]->setText((*screen.gaps)[n]);
    }
    for (int n = 0; screen.locked && n < GapCount; ++n) {
        if ((*screen.locked)[n])
            lockGap(n);
    }
    Text1[*screen.focus]->setFocus();
    showPieces(screen);
    describeGaps();
    m_startedSinceOpening = true;
    const auto openGaps =
        int(std::count_if(Text1.begin(), Text1.end(), [](const TextBox* gap) { return gap->isEnabled(); }));
    const QString person = text(Cloze::Persons[m_drill.person()].item);
    // A practice run names the first open gap wherever the focus was: the focus moving
    // into it is read, but the announcement after it would cut that short.
    if (step.practice)
        announceStep(Drill::Messages::practiceAnnouncement(openGaps, person, m_drill.gapName(*screen.focus)));
    else
        announceStep(Drill::Messages::clozeStartAnnouncement(
            person, openGaps, gapHadFocus ? m_drill.gapName(*screen.focus) : QString()));
}

void D5::Command2_Click() {
    Next();
}

void D5::Command4_Click() {
    showSolution(QMessageBox::Warning, m_drill.solution());
    Text1[m_drill.gap()]->setFocus();
}

void D5::Command9_Click() {
    Module1::MsgBox(this, QMessageBox::Information, session().MsgTitle, Drill::Messages::HelpOfExercise5);
}

void D5::Command10_Click() {
    showKeyLegend(*Label3, Label3->isHidden());
}

void D5::Command3_Click() {
    navigator().backToMainMenu(this);
}

void D5::Command5_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Forms), this);
}

void D5::Command6_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Questions), this);
}

void D5::Command7_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Sentences), this);
}

// A key that reaches a gap counts as typing unless it is part of a command: the Alt of
// an access key, or a shortcut that inserts nothing (Drill::isTypingKey).
void D5::Text1_KeyDown(int, int key, Qt::KeyboardModifiers modifiers, const QString& typed) {
    m_drill.keyDown(key, modifiers, typed);
}

// The learner has entered a gap; this runs after the handler that moved the focus has
// finished.
void D5::Text1_GotFocus(int index, bool movedByComparison) {
    // A comparison that is still running (its message box open) decides where the
    // focus goes; nothing else may compare or move Gap meanwhile.
    if (m_comparing)
        return;
    if (m_drill.typed() == 1 && !movedByComparison)
        Next(); // compares the gap that was left: Gap still names it
    // Gap := the tab position of the control that holds the focus now: the gap entered,
    // or where the comparison put the focus.
    int now = tabIndexOf(controlOf(focusWidget()));
    if (now < 0 || now >= GapCount)
        now = index; // the focus has already gone on to a control that is no gap
    const int current = m_drill.enterGap(now).screen->gap; // a locked gap is never current
    Text1[current]->moveCaretToEnd();
}

// ---------------------------------------------------------------------------------------
// The comparison

// The current gap confirmed. sp: its double spaces collapse in the box, the caret at
// the end. Hiba: the beep and the warning, the focus back into the gap. Oke: the gap
// marked and locked, said aloud, then the end box with Restart once the text is
// complete, or dodo: the focus into the next open gap (it stays where none is open).
void D5::Next() {
    const QScopedValueRollback<bool> comparing(m_comparing, true);
    TextBox* box = Text1[m_drill.gap()];
    const Drill::ClozeDrill::Step step = m_drill.answer(box->text());
    recordStep(step);
    if (!step.corrections.isEmpty()) {
        applyCorrections(*box, step.corrections);
        box->moveCaretToEnd();
    }
    const Drill::ClozeDrill::Screen& screen = *step.screen;
    if (step.wrong()) {
        showWrongAnswer(*step.verdict);
        focusGapForComparison(*screen.focus);
        return;
    }
    lockGap(*screen.accepted);
    // The gaps beside it are named by what it shows now, before the focus reads one.
    describeGaps();
    takeAnswer(step.spoken, step.transcript, nullptr);
    if (step.end) {
        // Every gap is locked: the focus rests on the client area, which a screen reader
        // reads by this name once the end box has closed.
        client()->setAccessibleName(Drill::Messages::TextComplete);
        showRunEnd(*step.end);
        offerRestart(Command1);
        return;
    }
    // The focus goes on to the next open gap, which reads its name; the announcement of
    // the answer and the count comes after it. Round from the last open gap to an earlier
    // one, the learner hears that first, and then the gap the focus lands in.
    const bool wraps = screen.focus && *screen.focus < *screen.accepted;
    if (wraps)
        announceStep(step.announcement);
    if (screen.focus)
        focusGapForComparison(*screen.focus);
    if (!wraps)
        announceStep(step.announcement);
}

// The mark of an accepted gap: black on cyan, locked.
void D5::lockGap(int index) {
    TextBox* box = Text1[index];
    setColours(box, Black, Cyan);
    // A locked gap cannot hold the focus. The window itself takes it, rather than the
    // next control in the tab order, so that Enter still presses Next; dodo moves it on.
    if (focusWidget() == box)
        client()->setFocus();
    box->setEnabled(false);
}

// ---------------------------------------------------------------------------------------
// Focus

void D5::focusGapForComparison(int index) {
    m_comparisonTarget = Text1[index];
    Text1[index]->setFocus();
}

void D5::focusChanged(QWidget* now) {
    QWidget* control = controlOf(now);
    if (!control)
        return; // the focus left the window, or went to a message box over it
    const bool entered = control != m_focusHolder;
    const bool movedByComparison = control == m_comparisonTarget;
    m_focusHolder = control;
    m_comparisonTarget = nullptr;
    const int index = gapNumber(control);
    if (index < 0 || !entered)
        return;
    // The notification arrives after the handler that moved the focus has finished.
    QPointer<QWidget> gap = control;
    Focus::afterFocusMove(this, [this, gap, index, movedByComparison] {
        if (gap && isOpen() && gap == Text1[index])
            Text1_GotFocus(index, movedByComparison);
    });
}

QWidget* D5::controlOf(QWidget* widget) const {
    QWidget* client = this->client();
    if (!client)
        return nullptr;
    while (widget && widget->parentWidget() != client)
        widget = widget->parentWidget();
    return widget;
}

int D5::gapNumber(const QWidget* control) const {
    const auto* const found = std::find(Text1.cbegin(), Text1.cend(), control);
    return found == Text1.cend() ? -1 : int(found - Text1.cbegin());
}

int D5::practiceLeft() const {
    if (!m_drill.practising())
        return -1;
    int left = 0;
    for (int n = 0; n < GapCount; ++n)
        left += m_drill.isAccepted(n) ? 0 : 1;
    return left;
}
