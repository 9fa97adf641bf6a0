/*
 * Makes a QLineEdit that hides its text and turns each user edit into capitals, keeping the cursor
 * in place.
 */
#include "common/widgets/campo_senha.h"

TCampoSenha::TCampoSenha(QWidget *parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                        | Qt::ImhPreferUppercase);
    connect(this, &QLineEdit::textEdited, this, &TCampoSenha::paraMaiusculas);
}

void TCampoSenha::paraMaiusculas(const QString &texto)
{
    const QString maiusculas = texto.toUpper();
    if (maiusculas == texto)
        return;
    // Capitals can be longer ("ß" gives "SS"), so the cursor moves by the difference. setText does
    // not emit textEdited, so this does not run again.
    const int posicao = cursorPosition() + int(maiusculas.size() - texto.size());
    setText(maiusculas);
    setCursorPosition(posicao);
}
