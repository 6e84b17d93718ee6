#include <exercises/cloze/d5.h>

#include <drill/cleanup.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/navigator.h>
#include <widgets/textbox.h>

#include <QAbstractItemView>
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
constexpr std::array<GapPlace, GapCount> GapPlaces{{
    {1800, 1200, 1695}, {3480, 1200,  735}, {4920, 1200, 1215}, {6600, 1200, 1575}, //  0- 3
    { 240, 1800, 1455}, {2400, 1800, 1455}, {3840, 1800,  855}, {5040, 1800,  975}, //  4- 7
    {7800, 1800, 1215}, { 240, 2400, 1095}, {2640, 2400, 1215}, {3840, 2400,  975}, //  8-11
    {7080, 2400, 1215}, { 240, 3000, 1455}, {2040, 3000, 1575}, {3600, 3000, 1215}, // 12-15
    {5520, 3000,  975}, {6480, 3000, 1215}, { 960, 3600, 1095}, {3720, 3600, 1095}, // 16-19
    {4800, 3600, 1335}, {7440, 3600, 1215}, { 240, 4200, 1695}, {2880, 4200, 1215}, // 20-23
}};

// Places and tab positions of the pieces 0 to 18.
constexpr std::array<PiecePlace, PieceCount> PiecePlaces{{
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
}};
// clang-format on

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// ---------------------------------------------------------------------------------------
// The person list

PersonCombo::PersonCombo(QWidget* parent) : QComboBox(parent) {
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
    : FormWindow(QStringLiteral("d5"), QSize(9210, 5880)), m_session(session), m_navigator(navigator) {
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { focusChanged(now); });
}

D5::~D5() {
    disconnect(m_focusWatch);
}

void D5::createControls(QWidget* client) {
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 12));
    setColours(client, std::nullopt, 0x00808080);
    m_tabIndex.clear();
    m_focusHolder = nullptr;
    m_comparisonTarget = nullptr;
    m_startedSinceOpening = false;

    const Look small{.size = 9.75, .back = ButtonFace};
    const Look smallWhite{.size = 9.75, .back = WindowBackground};
    const Look number{.size = 13.5, .back = WindowBackground};
    auto button = [&](const char* name, const char* caption, QRect place, const Look& look, int tab) {
        QPushButton* control = addButton(client, QString::fromLatin1(name), text(caption), place, look);
        m_tabIndex.insert(control, tab);
        return control;
    };

    Command1 = button("Command1", "&Start", twips(0, 0, 1095, 495), smallWhite, 24);
    auto* Command4 = button("Command4", "S&olution", twips(1080, 0, 1095, 495), smallWhite, 25);
    auto* Command9 = button("Command9", "&Help", twips(2160, 0, 1095, 495), small, 34);
    auto* Command3 = button("Command3", "&Exit", twips(3240, 0, 1095, 495), smallWhite, 31);
    addLabel(client, QStringLiteral("Label4"), QStringLiteral("Go to exercise:"), twips(4800, 120, 1935, 375),
             {.family = QStringLiteral("Arial"), .size = 12, .fore = White, .align = Qt::AlignHCenter});
    auto* Command5 = button("Command5", "&1", twips(6840, 0, 615, 495), number, 27);
    auto* Command6 = button("Command6", "&2", twips(7440, 0, 615, 495), number, 28);
    auto* Command7 = button("Command7", "&3", twips(8040, 0, 615, 495), number, 29);
    // Disabled by every opener; it has nothing to do.
    button("Command11", "&5", twips(8640, 0, 615, 495), number, 51);

    Label2 = addLabel(client, QStringLiteral("Label2"), QString(), twips(240, 600, 5175, 375),
                      {.size = 12, .fore = White});

    Combo1 = new PersonCombo(client);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twips(5280, 600, 1455, 420));
    Combo1->setFont(vbFont(QStringLiteral("MS Sans Serif"), 12));
    setColours(Combo1, std::nullopt, 0x0000C000);
    Combo1->setEditText(QStringLiteral("Ki?"));
    Combo1->setAccessibleName(QStringLiteral("Person"));
    Combo1->lineEdit()->setAccessibleName(QStringLiteral("Person"));
    Combo1->view()->setAccessibleName(QStringLiteral("Person"));
    m_tabIndex.insert(Combo1, 50);

    const Look boxLook{.family = QStringLiteral("MS Serif"), .size = 12, .align = Qt::AlignHCenter};
    Look gapLook = boxLook;
    gapLook.fore = Black;
    gapLook.back = White;
    for (int n = 0; n < GapCount; ++n) {
        const GapPlace& place = GapPlaces[n];
        TextBox* box = addTextBox(client, arrayName(QStringLiteral("Text1"), n),
                                  twips(place.left, place.top, place.width, BoxHeight), gapLook);
        box->setText(text(Cloze::Gaps[n].base));
        box->setHunKeys(true);
        // A screen reader tells the gaps by number and base word: "Gap 3: a gyomor".
        const QString base = text(Cloze::Gaps[n].base);
        box->setAccessibleName(base.isEmpty() ? QStringLiteral("Gap %1").arg(n)
                                              : QStringLiteral("Gap %1: %2").arg(n).arg(base));
        connect(box, &TextBox::keyDown, this, [this, n] { Text1_KeyDown(n); });
        m_tabIndex.insert(box, n);
        Text1[n] = box;
    }

    for (int k = 0; k < PieceCount; ++k) {
        const PiecePlace& place = PiecePlaces[k];
        const bool whiteBack = k <= 1 || k >= 14;
        Look look = boxLook;
        look.fore = k == 1 ? Black : WindowText;
        look.back = whiteBack ? White : WindowBackground;
        look.align = k == 4 ? Qt::AlignLeft : Qt::AlignHCenter;
        TextBox* box = addTextBox(client, arrayName(QStringLiteral("Text2"), k),
                                  twips(place.left, place.top, place.width, BoxHeight), look);
        box->setSingleLine(k == 9);
        // A piece is named after the text it shows, which for pieces 0 and 1 changes
        // with the person.
        connect(box, &QPlainTextEdit::textChanged, box,
                [box] { box->setAccessibleName(QStringLiteral("Text: ") + box->text().trimmed()); });
        box->setText(text(Cloze::Pieces[k]));
        m_tabIndex.insert(box, place.tab);
        Text2[k] = box;
    }

    auto* Command2 = button("Command2", "&Next", twips(3840, 4800, 1095, 495), small, 32);
    setDefaultButton(Command2);
    auto* Command10 = button("Command10", "&Char", twips(240, 4920, 735, 495), small, 35);

    // MS Serif 13.5 is drawn in Liberation Serif 18 pixels high, 20 with its descent:
    // one pixel more than the bordered label leaves inside its frame and indent, which
    // cut off the bottom of the letters. 12.75 points (17 pixels) fit.
    Label3 = addLabel(client, QStringLiteral("Label3"), Drill::KeyLegend, twips(240, 5400, 8895, 375),
                      {.family = QStringLiteral("MS Serif"),
                       .size = 12.75,
                       .fore = 0x00C0FFFF,
                       .back = 0x00404040,
                       .align = Qt::AlignHCenter,
                       .border = true});
    Label3->hide();

    addOnTopMenu();

    // The tab order, first to last.
    QList<QWidget*> order;
    for (auto it = m_tabIndex.cbegin(); it != m_tabIndex.cend(); ++it)
        order.append(const_cast<QWidget*>(it.key()));
    std::sort(order.begin(), order.end(),
              [this](QWidget* a, QWidget* b) { return m_tabIndex.value(a) < m_tabIndex.value(b); });
    Controls::setTabOrder(order);

    connect(Combo1, &PersonCombo::itemChosen, this, &D5::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &D5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &D5::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &D5::Command4_Click);
    connect(Command9, &QPushButton::clicked, this, &D5::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &D5::Command10_Click);
    connect(Command3, &QPushButton::clicked, this, &D5::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &D5::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &D5::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &D5::Command7_Click);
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
    Person = 0;
    Text2[0]->setText(text(Cloze::Persons[0].piece0));
    Text2[1]->setText(text(Cloze::Persons[0].piece1));
    ige3lista();
    setWindowTitle(m_session.MsgTitle + QStringLiteral(": 5."));
    Label2->setText(QStringLiteral("5. Put in the missing words and suffexes."));
    // The window shows with the focus in gap 0; entering it runs its Gap focus.
    Text1[0]->setFocus();
}

int D5::tabIndexOf(const QWidget* control) const {
    return m_tabIndex.value(control, -1);
}

// ---------------------------------------------------------------------------------------
// Content

void D5::alap1lista() {
    for (int n = 0; n < GapCount; ++n)
        BaseWords[n] = text(Cloze::Gaps[n].base);
}

void D5::ige1lista() {
    for (int n = 0; n < GapCount; ++n)
        FirstPerson[n] = text(Cloze::Gaps[n].first);
}

void D5::ige2lista() {
    for (int n = 0; n < GapCount; ++n)
        SecondPerson[n] = text(Cloze::Gaps[n].second);
}

void D5::ige3lista() {
    for (int n = 0; n < GapCount; ++n)
        ThirdPerson[n] = text(Cloze::Gaps[n].third);
}

// ---------------------------------------------------------------------------------------
// Handlers

void D5::Combo1_Click() {
    const QString chosen = Combo1->currentText();
    if (chosen == text(Cloze::Persons[0].item)) {
        Person = 0;
        Text2[0]->setText(text(Cloze::Persons[0].piece0));
        ige3lista();
    } else if (chosen == text(Cloze::Persons[1].item)) {
        Person = 1;
        ige1lista();
        Text2[0]->setText(text(Cloze::Persons[1].piece0));
    } else if (chosen == text(Cloze::Persons[2].item)) {
        Person = 2;
        ige2lista();
        Text2[0]->setText(text(Cloze::Persons[2].piece0));
    }
}

void D5::Command1_Click() {
    alap1lista();
    ige3lista();
    for (int n = 0; n < GapCount; ++n) {
        setColours(Text1[n], Blue, White);
        Text1[n]->setEnabled(true);
        Text1[n]->setText(BaseWords[n]);
    }
    RightCount = 0;
    Text1[0]->setFocus();
    const std::array<const std::array<QString, GapCount>*, Cloze::PersonCount> lists{
        &ThirdPerson, &FirstPerson, &SecondPerson};
    Answers = *lists[Person];
    Text2[0]->setText(text(Cloze::Persons[Person].piece0));
    Text2[1]->setText(text(Cloze::Persons[Person].piece1));
    m_startedSinceOpening = true;
}

void D5::Command2_Click() {
    Next();
}

void D5::Command4_Click() {
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle,
                    Drill::Messages::SolutionPrefix + Answers[Gap]);
    Text1[Gap]->setFocus();
}

void D5::Command9_Click() {
    Module1::MsgBox(this, QMessageBox::Information, m_session.MsgTitle, Drill::Messages::HelpOfExercise5);
}

void D5::Command10_Click() {
    Label3->setVisible(Label3->isHidden());
}

void D5::Command3_Click() {
    m_navigator.backToMainMenu(this);
}

void D5::Command5_Click() {
    m_navigator.moveTo(1, Openings::exercise1(), this);
}

void D5::Command6_Click() {
    m_navigator.moveTo(2, Openings::exercise2or3(2), this);
}

void D5::Command7_Click() {
    m_navigator.moveTo(3, Openings::exercise2or3(3), this);
}

void D5::Text1_KeyDown(int) {
    if (Typed == 0)
        Typed = 1;
}

// The learner has entered a gap; this runs after the handler that moved the focus has
// finished.
void D5::Text1_GotFocus(int index, bool movedByComparison) {
    // A comparison that is still running (its message box open) decides where the
    // focus goes; nothing else may compare or move Gap meanwhile.
    if (m_comparing)
        return;
    if (Typed == 1 && !movedByComparison)
        Next(); // compares the gap that was left: Gap still names it
    // Gap := the tab position of the control that holds the focus now: the gap entered,
    // or where the comparison put the focus.
    int now = tabIndexOf(controlOf(focusWidget()));
    if (now < 0 || now >= GapCount)
        now = index; // the focus has already gone on to a control that is no gap
    if (Text1[now]->isEnabled())
        Gap = now;
    Text1[Gap]->moveCaretToEnd();
}

// ---------------------------------------------------------------------------------------
// The comparison

void D5::Next() {
    const QScopedValueRollback<bool> comparing(m_comparing, true);
    sp(QStringLiteral("  "));
    if (Drill::trimBlanks(Text1[Gap]->text()) == Answers[Gap]) {
        Oke();
        if (Typed == 1)
            Typed = 0;
    } else {
        Hiba();
    }
}

// Collapses the double spaces of the current gap in the box: the text the box would
// hold after replacing the first pair of spaces by one space for as long as there is
// one, done in one pass. `search` is the pair looked for.
void D5::sp(const QString& search) {
    TextBox* box = Text1[Gap];
    const QString before = box->text();
    if (!before.contains(search))
        return;
    box->setText(Drill::singleSpaces(before));
    box->moveCaretToEnd();
}

void D5::Oke() {
    TextBox* box = Text1[Gap];
    setColours(box, Black, Cyan);
    // A locked gap cannot hold the focus. The window itself takes it, rather than the
    // next control in the tab order, so that Enter still presses Next; dodo moves it on.
    if (focusWidget() == box)
        client()->setFocus();
    box->setEnabled(false);
    ++RightCount;
    if (RightCount == GapCount) {
        Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::Completed);
        Command1->setText(QStringLiteral("&Restart"));
        return;
    }
    dodo();
}

void D5::dodo() {
    for (int step = 1; step <= GapCount; ++step) {
        const int next = (Gap + step) % GapCount;
        if (Text1[next]->isEnabled()) {
            Gap = next;
            focusGapForComparison(next);
            return;
        }
    }
}

void D5::Hiba() {
    Module1::Beep(this);
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgWrong);
    focusGapForComparison(Gap);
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
    Controls::afterFocusMove(this, [this, gap, index, movedByComparison] {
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
