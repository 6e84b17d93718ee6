#pragma once

// The application's own style (Fusion, or the one named with -style), wrapped so that the
// icon of the extension button of menu bars and tool bars is made only when such a button
// is first drawn. Qt asks for that icon whenever it builds a menu bar; making it reads a
// PNG, and reading the first PNG loads every image-format plugin and its libraries.
// Mondó's menus always fit their bars, so the button is never shown and the plugins are
// never loaded; were it shown, it would draw the style's own icon. Everything else is
// the wrapped style's, unchanged.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps the application's style once; calling it again changes nothing.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    explicit ProgramStyle(QStyle* style);
};
