/*
 * Enforces the ticket header's typing rule on one memo by filtering its key presses. Printable
 * keys are handled here and consumed; every other key reaches the memo untouched.
 */
#include "desk/settings/edicao_cabecalho.h"

#include "common/widgets/memo_functions.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

EdicaoCabecalho *EdicaoCabecalho::instala(QPlainTextEdit *memo) { return new EdicaoCabecalho(memo); }

EdicaoCabecalho::EdicaoCabecalho(QPlainTextEdit *memo) : QObject(memo), m_memo(memo)
{
    // The filter is a child of the memo, so it is deleted with it.
    memo->installEventFilter(this);
}

QString EdicaoCabecalho::converte(const QString &digitado)
{
    static const QString acentuadas = QStringLiteral("ÀÁÂÃÈÉÊÌÍÎÒÓÔÕÙÚÇ");
    static const QString simples = QStringLiteral("AAAAEEEIIIOOOOUUC");
    // Upper case first, so lower-case accented letters are caught too: "ção" becomes "ÇÃO" and
    // then "CAO".
    QString texto = digitado.toUpper();
    for (QChar &c : texto) {
        const qsizetype i = acentuadas.indexOf(c);
        if (i >= 0)
            c = simples[i];
    }
    return texto;
}

bool EdicaoCabecalho::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_memo || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *tecla = static_cast<QKeyEvent *>(event);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        // Returning false lets these keys reach the memo, so Enter writes a line break and
        // Backspace deletes.
        return false;
    default:
        break;
    }
    const QString texto = tecla->text();
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false; // arrows, Delete, shortcuts
    // At column 40 or beyond the key only breaks the line; the character itself is dropped.
    if (ColunaMemo(m_memo) >= Colunas)
        m_memo->insertPlainText(QStringLiteral("\n"));
    else if (LinhaMemo(m_memo) < Linhas)
        m_memo->insertPlainText(converte(texto));
    // Consumed in every case, so the memo never inserts the raw keystroke itself.
    return true;
}
