#include "app/shared/fontpreload.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QThread>

FontPreload::FontPreload(const QList<QFont>& fonts) {
    // Plain strings cross the thread boundary, not the fonts themselves.
    QStringList descriptions;
    for (const QFont& font : fonts)
        descriptions << font.toString();
    m_worker.reset(QThread::create([descriptions] {
        QFontDatabase::families(); // reads the font configuration once for the process
        for (const QString& description : descriptions) {
            QFont font;
            font.fromString(description);
            QFontInfo(font).family(); // matches the family, as drawing text would
        }
    }));
    m_worker->setObjectName(QStringLiteral("font preload"));
    m_worker->start();
}

FontPreload::~FontPreload() {
    wait();
}

void FontPreload::wait() {
    m_worker->wait();
}
