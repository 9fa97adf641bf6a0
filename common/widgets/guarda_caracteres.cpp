#include "common/widgets/guarda_caracteres.h"

#include "common/caracteres_armazenaveis.h"
#include "common/widgets/mensagem.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

namespace {

// How many refused characters the message names before it stops with "…".
constexpr int MaximoNomeados = 10;

// The editable text field `objeto` is, or null. Mouse, drop and menu events of a multi-line
// edit reach its viewport, which stands for the edit.
QWidget *campoDeTexto(QObject *objeto)
{
    auto *widget = qobject_cast<QWidget *>(objeto);
    if (!widget)
        return nullptr;
    if (auto *linha = qobject_cast<QLineEdit *>(widget))
        return linha->isReadOnly() ? nullptr : linha;
    auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
    if (area && area->viewport() == widget)
        widget = area;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        return memo->isReadOnly() ? nullptr : memo;
    if (auto *texto = qobject_cast<QTextEdit *>(widget))
        return texto->isReadOnly() ? nullptr : texto;
    return nullptr;
}

// The field keys sent to `objeto` are for: a completer's list passes them to the field it
// completes, its focus proxy; an editable combo box (the focus proxy of its line edit) to its
// line edit.
QWidget *campoDasTeclas(QObject *objeto)
{
    auto *widget = qobject_cast<QWidget *>(objeto);
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return campoDeTexto(combo->lineEdit());
    return campoDeTexto(widget);
}

// The text `campo` would insert from `dados`: a rich text edit takes the formatted text.
QString textoInserido(const QWidget *campo, const QMimeData *dados)
{
    if (!dados)
        return QString();
    QString texto = dados->text();
    auto *rico = qobject_cast<const QTextEdit *>(campo);
    if (rico && rico->acceptRichText() && dados->hasHtml())
        texto += QTextDocumentFragment::fromHtml(dados->html()).toPlainText();
    return texto;
}

void mostraRecusa(QWidget *campo, const QList<char32_t> &recusados)
{
    T_Mensagem::exibir(TitledDialog::Warning, TGuardaCaracteres::tituloRecusa(),
                       TGuardaCaracteres::textoRecusa(recusados), campo->window());
}

// Refuses a text for `campo` that holds characters the database cannot keep; true when it did.
bool recusaTexto(QWidget *campo, const QString &texto)
{
    const QList<char32_t> recusados = CaracteresNaoArmazenaveis(texto);
    if (recusados.isEmpty())
        return false;
    mostraRecusa(campo, recusados);
    return true;
}

// A character as the message names it: itself when it can be seen, else its code (an
// invisible or combining character, half of a surrogate pair).
QString nomeDoCaractere(char32_t codigo)
{
    const bool visivel = QChar::isPrint(codigo) && !QChar::isSpace(codigo) && !QChar::isMark(codigo)
                         && !QChar::isSurrogate(codigo);
    if (visivel)
        return QString::fromUcs4(&codigo, 1);
    return QStringLiteral("U+") + QString::number(uint(codigo), 16).toUpper().rightJustified(4, u'0');
}

// The Paste entry of a field's standard context menu, known by its name or its caption (the
// caption is Qt's own text, looked up in Qt's catalogue as the menu did).
QAction *acaoColar(const QMenu *menu)
{
    static const char legendaColar[] = "&Paste";
    const QString legendas[] = {QCoreApplication::translate("QLineEdit", legendaColar),
                                QCoreApplication::translate("QWidgetTextControl", legendaColar)};
    for (QAction *acao : menu->actions()) {
        const QString legenda = acao->text().section(u'\t', 0, 0);
        if (acao->objectName() == QLatin1String("edit-paste") || legenda == legendas[0] || legenda == legendas[1])
            return acao;
    }
    return nullptr;
}

} // namespace

TGuardaCaracteres::TGuardaCaracteres(QObject *parent) : QObject(parent) {}

QString TGuardaCaracteres::tituloRecusa() { return tr("CARACTERES INVÁLIDOS"); }

QString TGuardaCaracteres::textoRecusa(const QList<char32_t> &recusados)
{
    QStringList nomes;
    for (char32_t codigo : recusados.mid(0, MaximoNomeados))
        nomes << nomeDoCaractere(codigo);
    if (recusados.size() > MaximoNomeados)
        nomes << QStringLiteral("…");
    return tr("O texto colado contém caracteres que o sistema não aceita: %1").arg(nomes.join(u' '));
}

bool TGuardaCaracteres::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return teclaDigitada(watched, static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod: {
        auto *composto = static_cast<QInputMethodEvent *>(event);
        if (CaracteresNaoArmazenaveis(composto->commitString()).isEmpty() || !campoDasTeclas(watched))
            return false;
        // What an input method composes is typed text: the refused characters are left out.
        QApplication::beep();
        QInputMethodEvent filtrado(composto->preeditString(), composto->attributes());
        filtrado.setCommitString(SomenteArmazenaveis(composto->commitString()), composto->replacementStart(),
                                 composto->replacementLength());
        QCoreApplication::sendEvent(watched, &filtrado);
        return true;
    }
    case QEvent::Drop: {
        auto *soltura = static_cast<QDropEvent *>(event);
        QWidget *campo = campoDeTexto(watched);
        const QList<char32_t> recusados = campo ? CaracteresNaoArmazenaveis(textoInserido(campo, soltura->mimeData()))
                                                : QList<char32_t>();
        if (recusados.isEmpty())
            return false;
        soltura->ignore();
        // The message waits for the drag to end: a window opened inside it would sit under its grab.
        QTimer::singleShot(0, campo, [campo, recusados] { mostraRecusa(campo, recusados); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the system has one (X11).
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        QWidget *campo = campoDeTexto(watched);
        return campo && recusaTexto(campo, textoInserido(campo, clipboard->mimeData(QClipboard::Selection)));
    }
    case QEvent::Show:
        if (auto *menu = qobject_cast<QMenu *>(watched))
            desviaColarDoMenu(menu);
        return false;
    default:
        return false;
    }
}

bool TGuardaCaracteres::teclaDigitada(QObject *destino, QKeyEvent *tecla)
{
    QWidget *campo = campoDasTeclas(destino);
    if (!campo)
        return false;
    if (tecla->matches(QKeySequence::Paste))
        return recusaTexto(campo, textoInserido(campo, QGuiApplication::clipboard()->mimeData()));
    if (CaracteresNaoArmazenaveis(tecla->text()).isEmpty())
        return false;
    QApplication::beep();
    const QString resto = SomenteArmazenaveis(tecla->text());
    if (!resto.isEmpty()) {
        QKeyEvent filtrada(tecla->type(), tecla->key(), tecla->modifiers(), resto, tecla->isAutoRepeat(),
                           ushort(tecla->count()));
        QCoreApplication::sendEvent(destino, &filtrada);
    }
    return true;
}

void TGuardaCaracteres::desviaColarDoMenu(QMenu *menu)
{
    QPointer<QWidget> campo = campoDeTexto(menu->parentWidget());
    QAction *colar = campo ? acaoColar(menu) : nullptr;
    if (!colar)
        return;
    // The menu's Paste becomes the field's paste key, so that it goes the way of Ctrl+V: through
    // this guard first, then through the field's own paste (which may filter the text further).
    disconnect(colar, &QAction::triggered, nullptr, nullptr);
    connect(colar, &QAction::triggered, menu, [campo] {
        if (!campo)
            return;
        const QKeyCombination combinacao = QKeySequence(QKeySequence::Paste)[0];
        QKeyEvent tecla(QEvent::KeyPress, combinacao.key(), combinacao.keyboardModifiers());
        QCoreApplication::sendEvent(campo, &tecla);
    });
}
