#pragma once

#include <QList>
#include <QObject>

class QKeyEvent;
class QMenu;
class QWidget;

// Keeps out of every text field the characters the database cannot keep (ArmazenavelNoBanco),
// so that nothing typed is changed on its way into a table: a typed one is not taken (the
// program beeps), and a pasted or dropped text that holds one is refused as a whole with a
// message naming them. A field is any editable QLineEdit (also the one of an editable combo
// box, and password fields), QPlainTextEdit or QTextEdit. TVApplication installs the guard on
// the application object, so that a new field needs nothing of its own.
class TGuardaCaracteres : public QObject
{
    Q_OBJECT

public:
    explicit TGuardaCaracteres(QObject *parent = nullptr);

    // The message that refuses a text holding `recusados`.
    static QString tituloRecusa();
    static QString textoRecusa(const QList<char32_t> &recusados);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool teclaDigitada(QObject *destino, QKeyEvent *tecla);
    static void desviaColarDoMenu(QMenu *menu);
};
