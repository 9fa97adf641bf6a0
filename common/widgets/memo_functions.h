#pragma once

class QPlainTextEdit;

// 0-based column of the caret in its line of a multi-line edit.
int ColunaMemo(const QPlainTextEdit *memo);
// 0-based line of the caret (lines end at line breaks, not at the wrap of a long line).
int LinhaMemo(const QPlainTextEdit *memo);
