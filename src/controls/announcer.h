#pragma once

#include <QWidget>

// A message for a screen reader alone: a notification that the platform's accessibility
// bridge reports as shown each time it announces, which screen readers speak whatever
// has the focus. It is an empty widget of no size, never drawn and never focused, so
// that nothing on screen changes.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Speaks `text`: the notification takes it as its name and shows anew. Empty text
    // is not announced.
    void announce(const QString& text);
    QString lastAnnouncement() const { return accessibleName(); }
};
