// The application's guard of text fields: what the database cannot keep is not taken when
// typed and refused with a message when pasted or dropped, in every kind of field, with real
// key events on the application object the programs use.
#include "common/caracteres_armazenaveis.h"
#include "common/widgets/guarda_caracteres.h"
#include "common/widgets/tv_edit.h"
#include "tests/support/digita.h"
#include "tests/support/responde_dialogos.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The message names the car emoji and Ł in the order they appear, so these two are what the guard
// refuses here while the rest of the text would be kept.
const QString Carro = QStringLiteral("CARRO 🚗 AZUL Ł");
const QString MensagemCarro = QStringLiteral("O texto colado contém caracteres que o sistema não aceita: 🚗 Ł");

// One kind of field for the parameterised suite: a name for the test output and a factory that
// makes a fresh, unparented widget on each call.
struct TipoCampo
{
    const char *nome;
    std::function<QWidget *()> cria;
};

// GoogleTest calls this to print a parameter, so a failure shows the field kind's name instead of
// raw bytes.
void PrintTo(const TipoCampo &tipo, std::ostream *saida) { *saida << tipo.nome; }

// Reads the visible text of any of the field kinds used here; anything that is not a line edit,
// combo box or plain-text edit is taken to be a QTextEdit.
QString textoDe(QWidget *campo)
{
    if (auto *linha = qobject_cast<QLineEdit *>(campo))
        return linha->text();
    if (auto *combo = qobject_cast<QComboBox *>(campo))
        return combo->currentText();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(campo))
        return memo->toPlainText();
    return static_cast<QTextEdit *>(campo)->toPlainText();
}

// Where the mouse of a user lands on the field: a multi-line edit's viewport, a combo box's
// line edit.
QWidget *alvoDoMouse(QWidget *campo)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(campo))
        return area->viewport();
    if (auto *combo = qobject_cast<QComboBox *>(campo))
        return combo->lineEdit();
    return campo;
}

void teclaTexto(QWidget *campo, const QString &texto)
{
    // Key_unknown carries no key code, only text, so the guard has to judge the characters
    // themselves.
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, texto, Qt::NoModifier);
}

// Right-clicks the field and triggers its menu's Paste.
void colaPeloMenu(QWidget *campo)
{
    // Scroll-area edits open their menu from the viewport, so the request goes to the mouse target
    // and not to the field.
    QWidget *alvo = alvoDoMouse(campo);
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(5, 5), alvo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(alvo, &pedido);
    // The menu opens as a popup, so the active popup is the one just shown; if none opened, the
    // ASSERT ends this helper and fails the test.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *colar = nullptr;
    for (QAction *acao : menu->actions()) {
        if (acao->text().startsWith(QStringLiteral("&Paste")))
            colar = acao;
    }
    ASSERT_NE(colar, nullptr);
    // Hiding the menu first leaves no popup active while Paste runs and any refusal dialog
    // appears.
    menu->hide();
    colar->trigger();
    menu->close();
}

// Drags a text onto the field and drops it there, then lets a deferred message come.
void solta(QWidget *campo, const QString &texto)
{
    QMimeData dados;
    dados.setText(texto);
    QWidget *alvo = alvoDoMouse(campo);
    QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    // A field that did not accept the drag enter would never get the drop, and the check would
    // then prove nothing.
    ASSERT_TRUE(entrada.isAccepted());
    QDropEvent soltura(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltura);
    // Fifty milliseconds of event processing, so that a message posted by the drop has shown
    // before the caller counts dialogs.
    QTest::qWait(50);
}

// A field alone in a window, with the focus.
class GuardaCaracteres : public ::testing::Test
{
protected:
    // Puts the field in the window and waits until the window is exposed so events reach a visible
    // widget, then focuses the field. Each test calls it once, so the window gets a single layout.
    void mostra(QWidget *novo)
    {
        campo = novo;
        // The window takes ownership, so the field is deleted with the fixture at the end of each
        // test.
        campo->setParent(&janela);
        (new QVBoxLayout(&janela))->addWidget(campo);
        janela.resize(300, 120);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        campo->setFocus();
    }

    void digita(const QString &texto) { digitaTexto(campo, texto); }

    QWidget janela;
    // Null until mostra runs, then owned by janela.
    QWidget *campo = nullptr;
};

class GuardaCaracteresCampo : public GuardaCaracteres, public ::testing::WithParamInterface<TipoCampo>
{
protected:
    // Each test gets a new widget from its parameter's factory.
    void SetUp() override { mostra(GetParam().cria()); }
};

} // namespace

TEST_P(GuardaCaracteresCampo, TypedCharactersTheDatabaseCannotKeepAreNotTaken)
{
    // Accented Latin capitals and small letters, € and curly quotes are kept; Ł is not, as the
    // expected text shows.
    digita(QStringLiteral("ÇÃÉ çã€“”Ł"));
    digita(QStringLiteral("🚗"));
    teclaTexto(campo, QStringLiteral("🚗").left(1)); // half of a pair on its own
    // Inside one key event only the refused character goes: aŁb leaves ab.
    teclaTexto(campo, QStringLiteral("aŁb"));
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("ñ😀"));
    // Committed input-method text is filtered the same way: ñ stays and the emoji is dropped.
    QApplication::sendEvent(campo, &composto);
    EXPECT_EQ(textoDe(campo), QStringLiteral("ÇÃÉ çã€“”abñ"));
}

TEST_P(GuardaCaracteresCampo, APasteHoldingThemIsRefusedWholeWithAMessage)
{
    digita(QStringLiteral("ABC"));
    // Four ways of pasting the same text: Ctrl+V, Shift+Insert, the context menu and a drop. Each
    // must be refused whole, with exactly one dialog.
    const QList<std::function<void()>> colagens = {
        [this] { QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier); },
        [this] { QTest::keyClick(campo, Qt::Key_Insert, Qt::ShiftModifier); },
        [this] { colaPeloMenu(campo); },
        [this] { solta(campo, Carro); },
    };
    for (int i = 0; i < colagens.size(); ++i) {
        QApplication::clipboard()->setText(Carro);
        // Made inside the loop, so each round is checked against the dialogs of its own paste
        // only.
        RespondeDialogos respostas;
        colagens[i]();
        ASSERT_EQ(respostas.vistos.size(), 1) << "paste " << i;
        EXPECT_EQ(respostas.vistos[0].titulo, "CARACTERES INVÁLIDOS");
        EXPECT_EQ(respostas.vistos[0].texto, MensagemCarro);
        // Refused whole: not even the kept characters of the pasted text reach the field.
        EXPECT_EQ(textoDe(campo), "ABC") << "paste " << i;
    }

    // What the database keeps is pasted as it is, by each way (a drop where it lands).
    QApplication::clipboard()->setText(QStringLiteral("É€"));
    RespondeDialogos respostas;
    // The cursor goes to the end so Ctrl+V and the menu paste append after ABC; the ü dropped at
    // 5,5 may land anywhere, so it is checked on its own.
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    colaPeloMenu(campo);
    solta(campo, QStringLiteral("ü"));
    EXPECT_TRUE(respostas.vistos.isEmpty());
    // With ü removed, the rest must be ABC followed by É€ twice, once for each clipboard paste.
    EXPECT_EQ(textoDe(campo).remove(u'ü'), "ABCÉ€É€");
    EXPECT_TRUE(textoDe(campo).contains(u'ü'));
}

// Six field kinds run both parameterised tests; the naming lambda turns each instance's suffix
// into its kind, such as Linha.
INSTANTIATE_TEST_SUITE_P(
    Campos, GuardaCaracteresCampo,
    ::testing::Values(TipoCampo{"Linha", [] { return new QLineEdit; }},
                      TipoCampo{"Senha",
                                [] {
                                    auto *senha = new QLineEdit;
                                    senha->setEchoMode(QLineEdit::Password);
                                    return senha;
                                }},
                      TipoCampo{"ComboEditavel",
                                [] {
                                    auto *combo = new QComboBox;
                                    combo->setEditable(true);
                                    return combo;
                                }},
                      TipoCampo{"Memo", [] { return new QPlainTextEdit; }},
                      TipoCampo{"TextoRico", [] { return new QTextEdit; }},
                      TipoCampo{"TTVEditLivre",
                                [] {
                                    auto *edit = new TTVEdit;
                                    // With special characters allowed, TTVEdit skips its own
                                    // filter, so only the shared guard acts on this field.
                                    edit->setAllowSpecialChars(true);
                                    return edit;
                                }}),
    [](const ::testing::TestParamInfo<TipoCampo> &info) { return std::string(info.param.nome); });

// A filtering TTVEdit still refuses text that the database cannot keep, with one dialog per
// attempt, and filters accepted text as it always does.
TEST_F(GuardaCaracteres, AFilteringEditRefusesSuchAPasteAndFiltersTheRest)
{
    auto *edit = new TTVEdit;
    edit->setAllowSpaces(true);
    mostra(edit);
    QApplication::clipboard()->setText(Carro);
    {
        RespondeDialogos respostas;
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        colaPeloMenu(edit);
        // Two dialogs: one for Ctrl+V and one for the menu paste.
        EXPECT_EQ(respostas.titulos(), QStringList({"CARACTERES INVÁLIDOS", "CARACTERES INVÁLIDOS"}));
    }
    EXPECT_EQ(edit->text(), "");
    QApplication::clipboard()->setText(QStringLiteral("gol-1 é"));
    colaPeloMenu(edit);
    // gol-1 é becomes GOL1 E: upper case, the hyphen dropped, the space kept because spaces are
    // allowed, and the accent removed.
    EXPECT_EQ(edit->text(), "GOL1 E");
}

TEST_F(GuardaCaracteres, ReadOnlyFieldsAndOtherWidgetsAreLeftAlone)
{
    // A read-only edit that is only selectable by keyboard takes no paste, and neither does the
    // bare window, so neither Ctrl+V may raise a dialog.
    auto *leitura = new QPlainTextEdit;
    leitura->setReadOnly(true);
    leitura->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    mostra(leitura);
    QApplication::clipboard()->setText(Carro);
    RespondeDialogos respostas;
    QTest::keyClick(leitura, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&janela, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(respostas.vistos.isEmpty());
}

// textoRecusa names each refused character once, in order of first appearance, and gives combining
// and invisible ones as code points. The fourth case has eleven letters and shows ten, then an
// ellipsis.
TEST(GuardaCaracteresMensagem, NamesEachRefusedCharacterOnceAndTheInvisibleByCode)
{
    const struct
    {
        QString colado;
        QString nomeados;
    } casos[] = {
        {QStringLiteral("ŁÓDŹ Łódź"), QStringLiteral("Ł Ź ź")},
        {QStringLiteral("CAFE\u0301 A\u200BB"), QStringLiteral("U+0301 U+200B")},
        {QStringLiteral("\uFEFFX\u0080"), QStringLiteral("U+FEFF U+0080")},
        {QStringLiteral("αβγδεζηθικλ"), QStringLiteral("α β γ δ ε ζ η θ ι κ …")},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TGuardaCaracteres::textoRecusa(CaracteresNaoArmazenaveis(caso.colado)),
                  QStringLiteral("O texto colado contém caracteres que o sistema não aceita: ") + caso.nomeados)
            << caso.colado.toStdString();
}
