// The windows at the scale that the environment sets (QT_SCALE_FACTOR; CTest runs this
// program at 1.5 and at 2): every window keeps the client size of its layout in
// device-independent pixels and is drawn at the device pixel ratio, and the pictures
// are rendered from their SVG at that ratio, not drawn small and scaled up.

#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/picture.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/sobre.h>

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using TestSupport::control;
using TestSupport::Scene;

namespace {

qreal scaleOfTheEnvironment() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// The picture control without its picture, as drawn on screen: its background and frame.
QImage withoutPicture(Picture* picture) {
    const Picture::Handle shown = picture->picture();
    picture->setPicture(nullptr);
    const QImage background = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture->setPicture(shown);
    return background;
}

// The picture rendered straight at `ratio` device pixels to the unit over `background`,
// into the rectangle inside the control's frame.
QImage renderedSharp(const Picture* picture, const QImage& background, qreal ratio) {
    QImage image = background;
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->picture()->render(&painter, QRectF(picture->contentsRect()));
    return image;
}

// The picture rendered at one device pixel to the unit, then scaled up to the size of
// `background` and laid over it: what a picture drawn small and enlarged looks like.
QImage renderedScaledUp(const Picture* picture, const QImage& background) {
    QImage small(picture->size(), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::Antialiasing);
        picture->picture()->render(&painter, QRectF(picture->contentsRect()));
    }
    QImage image = background;
    image.setDevicePixelRatio(1.0); // paint in device pixels
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), background.size()),
                      small.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

// The device pixels inside the frame, at `ratio` (rounded inwards).
QRect insideFrame(const Picture* picture, qreal ratio) {
    const QRect contents = picture->contentsRect();
    const QPoint topLeft(int(std::ceil(contents.x() * ratio)), int(std::ceil(contents.y() * ratio)));
    const QPoint end(int(std::floor((contents.x() + contents.width()) * ratio)),
                     int(std::floor((contents.y() + contents.height()) * ratio)));
    return QRect(topLeft, end - QPoint(1, 1));
}

// The mean difference of two images over `area`, in units of one colour channel
// (0 to 255), summed over the four channels.
double difference(const QImage& a, const QImage& b, const QRect& area) {
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / double(area.width() * area.height());
}

enum class Shown { Logo, Information, Person, Sign };

} // namespace

class TestScale : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

    qreal scale = 1.0;

    FormWindow* openWindow(const QString& name) {
        if (name == u"sobre")
            return bringUp(Scene::About);
        if (name == u"alap")
            return bringUp(Scene::MainMenu);
        if (name == u"m10d1")
            return openFromMainMenu("AniButton1", 1);
        if (name == u"m10d4")
            return openFromMainMenu("AniPushButton1", 2);
        if (name == u"d5")
            return openFromMainMenu("AniPushButton3", 5);
        return nullptr;
    }

    // The picture control of a scene, shown.
    Picture* showPicture(Shown shown) {
        if (shown == Shown::Logo || shown == Shown::Information)
            return control<Picture>(openWindow(QStringLiteral("sobre")),
                                    shown == Shown::Logo ? "Image1" : "Image2");
        FormWindow* m10d4 = openFromMainMenu("AniPushButton1", 2);
        if (!m10d4)
            return nullptr;
        if (shown == Shown::Sign)
            TestSupport::press(m10d4, "Plus");
        TestSupport::press(m10d4, "Command1"); // Start: the first question with its person (and sign)
        for (int n = 0; n < 8; ++n) {
            auto* picture = control<Picture>(m10d4, Controls::arrayName("Image1", n));
            const bool isSign = n >= 6;
            if (picture && picture->isVisible() && isSign == (shown == Shown::Sign))
                return picture;
        }
        return nullptr;
    }

private slots:
    void initTestCase() {
        scale = scaleOfTheEnvironment();
        QCOMPARE(qApp->devicePixelRatio(), scale);
    }

    void init() { startProgram(); }

    void cleanup() { stopProgram(); }

    void windowsKeepTheirLayoutSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("clientTwips");
        QTest::newRow("About window") << "sobre" << QSize(5445, 3405);
        QTest::newRow("main menu") << "alap" << QSize(5985, 6915);
        QTest::newRow("exercise 1") << "m10d1" << QSize(9210, 5820);
        QTest::newRow("exercises 2 and 3") << "m10d4" << QSize(9225, 5880);
        QTest::newRow("exercise 5") << "d5" << QSize(9210, 5880);
    }

    // The client area has the size of the layout in device-independent pixels, the
    // window is drawn with `scale` device pixels to each of them, and its picture has
    // the proportions of the layout.
    void windowsKeepTheirLayoutSize() {
        QFETCH(QString, name);
        QFETCH(QSize, clientTwips);
        FormWindow* window = openWindow(name);
        QVERIFY(window && window->isVisible());
        QWidget* client = window->client();
        const QSize layout(Controls::px(clientTwips.width()), Controls::px(clientTwips.height()));
        QCOMPARE(client->size(), layout);
        QCOMPARE(window->devicePixelRatio(), scale);
        const QPixmap picture = client->grab();
        QCOMPARE(picture.devicePixelRatio(), scale);
        QCOMPARE(picture.size(), QSize(qRound(layout.width() * scale), qRound(layout.height() * scale)));
    }

    void picturesAreSharp_data() {
        QTest::addColumn<Shown>("shown");
        QTest::newRow("logo of the About window") << Shown::Logo;
        QTest::newRow("information picture") << Shown::Information;
        QTest::newRow("person of an exercise 2 question") << Shown::Person;
        QTest::newRow("sign of a Plus question") << Shown::Sign;
    }

    // The picture on screen is the SVG rendered at the device pixel ratio: it equals a
    // rendering at that ratio and differs clearly from a rendering at 1 scaled up.
    void picturesAreSharp() {
        QFETCH(Shown, shown);
        Picture* picture = showPicture(shown);
        QVERIFY(picture && picture->isVisible());
        QVERIFY(picture->picture() && picture->picture()->isValid());

        const QPixmap grabbed = picture->grab();
        QCOMPARE(grabbed.devicePixelRatio(), scale);
        QCOMPARE(grabbed.size(), QSize(qRound(picture->width() * scale), qRound(picture->height() * scale)));
        if (scale == 1.0)
            QSKIP("at scale 1 a sharp and a scaled-up picture are the same");

        const QImage onScreen = grabbed.toImage();
        const QImage background = withoutPicture(picture);
        const QImage sharp = renderedSharp(picture, background, scale);
        const QImage scaledUp = renderedScaledUp(picture, background);
        const QRect area = insideFrame(picture, scale);
        QVERIFY2(difference(sharp, background, area) > 10, "the picture draws next to nothing");
        const double toSharp = difference(onScreen, sharp, area);
        const double toScaledUp = difference(onScreen, scaledUp, area);
        QVERIFY2(toSharp * 4 < toScaledUp,
                 qPrintable(QStringLiteral("difference to the sharp rendering %1, to the scaled-up one %2")
                                .arg(toSharp)
                                .arg(toScaledUp)));
    }
};

MONDO_TEST_MAIN(TestScale)
#include "test_scale.moc"
