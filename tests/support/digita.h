// Shared by the GUI tests: typing any text with real key events. QTest::keyClicks takes ASCII
// only; a keyboard sends a character beyond it as one key press whose text is the character
// (a Latin-1 letter with its own key code, anything else with none).
#pragma once

#include <QStringView>
#include <QTest>

inline void digitaTexto(QWidget *alvo, const QString &texto)
{
    for (char32_t codigo : QStringView(texto).toUcs4()) {
        const QString caractere = QStringView(QChar::fromUcs4(codigo)).toString();
        if (codigo < 0x80) {
            QTest::keyClicks(alvo, caractere);
            continue;
        }
        const char32_t maiuscula = QChar::toUpper(codigo);
        const Qt::Key tecla = maiuscula <= 0xFF ? Qt::Key(maiuscula) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, alvo, tecla, caractere, Qt::NoModifier);
    }
}
