#pragma once

#include <QObject>

class QPlainTextEdit;

// The typing rule of the ticket header: at most 5 lines of 40 columns. A character typed at
// column 40 or beyond starts a new line instead of being written; on the sixth line it is
// ignored. Typed letters become capitals, and the capitals À Á Â Ã, È É Ê, Ì Í Î, Ò Ó Ô Õ,
// Ù Ú and Ç lose their accents (other accented capitals are kept, as the printer shows them).
class EdicaoCabecalho : public QObject
{
    Q_OBJECT

public:
    static constexpr int Colunas = 40;
    static constexpr int Linhas = 5;

    // Installs the rule on `memo`; the object lives as long as the memo.
    static EdicaoCabecalho *instala(QPlainTextEdit *memo);

    // What a typed text becomes.
    static QString converte(const QString &digitado);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EdicaoCabecalho(QPlainTextEdit *memo);
    QPlainTextEdit *m_memo;
};
