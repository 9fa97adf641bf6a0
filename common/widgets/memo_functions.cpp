/*
 * Reads the caret's block number and its position within that block from a plain-text edit's
 * cursor.
 */
#include "common/widgets/memo_functions.h"

#include <QPlainTextEdit>
#include <QTextBlock>

int ColunaMemo(const QPlainTextEdit *memo)
{
    return memo->textCursor().positionInBlock();
}

int LinhaMemo(const QPlainTextEdit *memo)
{
    return memo->textCursor().blockNumber();
}
