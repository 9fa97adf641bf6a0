/*
 * Tests the desk's shared dialogs and widget helpers: the message box, the yes/no question, the
 * progress window, the Esc and title double-click behaviour, the Windows colour conversion and the
 * memo caret position. The message, question and progress windows come from instancia(), and the
 * tests check that it returns the same object each time. exibir blocks in the dialog's modal loop,
 * so each test first queues its checks with whileShown and then calls exibir. The queued action
 * has to close the dialog with a key, a click or accept(). The progress tests run a work on
 * another thread while timers on the desk's event loop keep firing.
 */
#include "common/widgets/memo_functions.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/progresso.h"
#include "common/widgets/window_behaviour.h"
#include "common/widgets/windows_color.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace {

// Runs `action` on the dialog once its modal loop is running.
void whileShown(QDialog *dialog, std::function<void(QDialog *)> action)
{
    // A zero-delay timer only fires once the event loop turns, which here is inside exibir's modal
    // loop. Using the dialog as the context object drops the call if the dialog is destroyed
    // first.
    QTimer::singleShot(0, dialog, [dialog, action] {
        ASSERT_TRUE(dialog->isVisible());
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        action(dialog);
        // If the action leaves the dialog open, done(-1) still ends the modal loop, so exibir
        // returns -1 and the test fails instead of hanging.
        if (dialog->isVisible()) { // a failed check must not leave the test waiting
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(-1);
        }
    });
}

// Keys go to the focused widget, as a real keystroke would, so Enter picks whichever button holds
// focus. With nothing focused the dialog itself gets the key.
void pressOnFocus(QDialog *dialog, Qt::Key key)
{
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}

// Looks the child up by objectName and gives null when there is none, which the tests assert on
// before using the title label.
QLabel *label(QDialog *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QString::fromLatin1(name));
}

} // namespace

// colorFromWindows reads the integer as BGR with red in the low byte: 255 is pure red, and 1292796
// = 0x13B9FC gives red FC, green B9, blue 13.
TEST(WindowsColor, ConvertsBgrIntegers)
{
    EXPECT_EQ(colorFromWindows(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromWindows(1292796), QColor(0xFC, 0xB9, 0x13));
    EXPECT_EQ(colorFromWindows(13158600), QColor(200, 200, 200));
    EXPECT_EQ(colorFromWindows(16691168), QColor(0xE0, 0xAF, 0xFE));
    EXPECT_EQ(colorFromWindows(0), QColor(0, 0, 0));
    // The conversion must round-trip exactly for each value, from black up to 0xFFFFFF.
    for (int value : {0, 255, 1292796, 3089956, 13158600, 16691168, 16768185, 0xFFFFFF})
        EXPECT_EQ(windowsFromColor(colorFromWindows(value)), value);
}

// Kind 0 shows a red title with white text, a fixed width of 500, no frame and a default OK
// button. Enter on the focused widget accepts.
TEST(T_Mensagem, ErrorKindIsRedWithWhiteTitleAndOkAccepts)
{
    T_Mensagem *dialog = T_Mensagem::instancia();
    whileShown(dialog, [](QDialog *shown) {
        QLabel *title = label(shown, "Titulo");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "DADOS INCORRETOS");
        EXPECT_EQ(title->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(label(shown, "Texto")->text(), "Digite a PLACA corretamente.");
        EXPECT_TRUE(label(shown, "Texto")->wordWrap());
        EXPECT_EQ(shown->width(), 500);
        EXPECT_TRUE(shown->windowFlags() & Qt::FramelessWindowHint);
        auto *ok = shown->findChild<QPushButton *>("btnOk");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_TRUE(ok->isDefault());
        pressOnFocus(shown, Qt::Key_Return);
    });
    EXPECT_EQ(T_Mensagem::exibir(0, "DADOS INCORRETOS", "Digite a PLACA corretamente."),
              QDialog::Accepted);
}

// Kind 2 uses the amber 0xFCB913 seen in the colour test, with black title text. Esc rejects.
TEST(T_Mensagem, WarningKindIsAmberWithBlackTitleAndEscCancels)
{
    whileShown(T_Mensagem::instancia(), [](QDialog *shown) {
        QLabel *title = label(shown, "Titulo");
        EXPECT_EQ(title->palette().color(QPalette::Window), QColor(0xFC, 0xB9, 0x13));
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::black));
        pressOnFocus(shown, Qt::Key_Escape);
    });
    EXPECT_EQ(T_Mensagem::exibir(2, "AVISO", "Texto"), QDialog::Rejected);
}

TEST(T_Mensagem, WindowsLineBreaksBecomeLineBreaks)
{
    // The Windows "\r\n" pair must arrive in the label as a single "\n".
    whileShown(T_Mensagem::instancia(), [](QDialog *shown) {
        EXPECT_EQ(label(shown, "Texto")->text(), "Primeira linha\nSegunda linha");
        shown->accept();
    });
    T_Mensagem::exibir(2, "AVISO", "Primeira linha\r\nSegunda linha");
}

// The shared message box is reused across calls. When given a parent it centres itself on that
// parent within 2 pixels and takes the parent as its transient parent.
TEST(T_Mensagem, OneInstanceIsReusedAndADoubleClickOnTheTitleCloses)
{
    T_Mensagem *first = T_Mensagem::instancia();
    EXPECT_EQ(T_Mensagem::instancia(), first);
    QWidget parentWindow;
    parentWindow.resize(800, 600);
    parentWindow.show();
    // The parent is moved after being shown, so the dialog has to centre on where the parent is
    // when exibir runs, not where it first appeared.
    parentWindow.move(100, 50);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parentWindow));
    whileShown(first, [&parentWindow](QDialog *shown) {
        EXPECT_EQ(label(shown, "Texto")->text(), "Outro texto");
        // Over the parent: centred on it and kept above it.
        EXPECT_LE((shown->frameGeometry().center() - parentWindow.frameGeometry().center())
                      .manhattanLength(), 2);
        EXPECT_EQ(shown->windowHandle()->transientParent(), parentWindow.windowHandle());
        // A double click on the title closes the dialog as a rejection.
        QTest::mouseDClick(label(shown, "Titulo"), Qt::LeftButton);
    });
    EXPECT_EQ(T_Mensagem::exibir(1, "TÍTULO", "Outro texto", &parentWindow), QDialog::Rejected);
    EXPECT_EQ(T_Mensagem::instancia(), first);
}

// Focus starts on No, so Enter alone answers No; the raw 7 is what exibir returns for it.
TEST(T_Pergunta, EnterAloneAnswersNo)
{
    whileShown(T_Pergunta::instancia(), [](QDialog *shown) {
        auto *no = shown->findChild<QPushButton *>("btnNao");
        auto *yes = shown->findChild<QPushButton *>("btnSim");
        ASSERT_NE(no, nullptr);
        ASSERT_NE(yes, nullptr);
        EXPECT_EQ(no->text(), QStringLiteral("&NÃO"));
        EXPECT_EQ(yes->text(), "&SIM");
        EXPECT_EQ(shown->focusWidget(), no);
        EXPECT_EQ(label(shown, "Titulo")->text(), "SAIR");
        EXPECT_EQ(label(shown, "Texto")->text(), "Deseja sair do aplicativo?");
        pressOnFocus(shown, Qt::Key_Return);
    });
    EXPECT_EQ(T_Pergunta::exibir("SAIR", "Deseja sair do aplicativo?"), 7);
}

TEST(T_Pergunta, YesOnlyWhenChosen)
{
    whileShown(T_Pergunta::instancia(), [](QDialog *shown) {
        QTest::mouseClick(shown->findChild<QPushButton *>("btnSim"), Qt::LeftButton);
    });
    EXPECT_EQ(T_Pergunta::exibir("SAIR", "Deseja sair do aplicativo?"), T_Pergunta::Sim);

    // The focus starts on No again each time; Tab moves it to Yes.
    whileShown(T_Pergunta::instancia(), [](QDialog *shown) {
        EXPECT_EQ(shown->focusWidget()->objectName(), "btnNao");
        pressOnFocus(shown, Qt::Key_Tab);
        EXPECT_EQ(shown->focusWidget()->objectName(), "btnSim");
        pressOnFocus(shown, Qt::Key_Return);
    });
    EXPECT_EQ(T_Pergunta::exibir("SAIR", "?"), 6);
}

TEST(T_Pergunta, EscAndTitleDoubleClickAnswerNo)
{
    whileShown(T_Pergunta::instancia(), [](QDialog *shown) { pressOnFocus(shown, Qt::Key_Escape); });
    EXPECT_EQ(T_Pergunta::exibir("SAIR", "?"), T_Pergunta::Nao);
    whileShown(T_Pergunta::instancia(),
               [](QDialog *shown) { QTest::mouseDClick(label(shown, "Titulo"), Qt::LeftButton); });
    EXPECT_EQ(T_Pergunta::exibir("SAIR", "?"), T_Pergunta::Nao);
}

TEST(T_Pergunta, EnterGivesTheAnswerTheCallerAsksForAndEscAlwaysNo)
{
    // respostaEnter is passed to exibir to choose which button starts with focus and so answers
    // Enter. Esc answers No in every case.
    struct Caso
    {
        T_Pergunta::Resposta respostaEnter;
        Qt::Key tecla;
        const char *foco;
        int resposta;
    };
    // A question that prints on Enter, then an ordinary one: the reused dialog starts on No again.
    const Caso casos[] = {
        {T_Pergunta::Sim, Qt::Key_Return, "btnSim", T_Pergunta::Sim},
        {T_Pergunta::Nao, Qt::Key_Return, "btnNao", T_Pergunta::Nao},
        {T_Pergunta::Sim, Qt::Key_Enter, "btnSim", T_Pergunta::Sim},
        {T_Pergunta::Sim, Qt::Key_Escape, "btnSim", T_Pergunta::Nao},
        {T_Pergunta::Nao, Qt::Key_Escape, "btnNao", T_Pergunta::Nao},
    };
    // Order matters: a Sim case followed by a Nao case checks that the reused dialog goes back to
    // No.
    for (const Caso &caso : casos) {
        whileShown(T_Pergunta::instancia(), [&caso](QDialog *shown) {
            EXPECT_EQ(shown->focusWidget()->objectName(), caso.foco);
            pressOnFocus(shown, caso.tecla);
        });
        EXPECT_EQ(T_Pergunta::exibir("IMPRESSÃO DO RECIBO", "Aperte ENTER para imprimir o recibo, para cancelar aperte ESC.",
                                     nullptr, caso.respostaEnter),
                  caso.resposta)
            << caso.foco << " " << caso.tecla;
    }
}

// exibir(min, max) shows the window, sets the bar's range and puts its value at min. setValue and
// setRange reach the bar, and reopening with 5 to 10 starts again at 5.
TEST(T_Progresso, ShowsMovesAndCloses)
{
    T_Progresso *progress = T_Progresso::instancia();
    EXPECT_EQ(T_Progresso::instancia(), progress);
    progress->exibir(0, 100);
    EXPECT_TRUE(progress->isVisible());
    auto *bar = progress->findChild<QProgressBar *>("Barra");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    progress->setValue(40);
    EXPECT_EQ(progress->value(), 40);
    progress->setRange(1, 12);
    progress->setValue(12);
    EXPECT_EQ(bar->value(), 12);
    EXPECT_EQ(progress->maximum(), 12);
    progress->fechar();
    EXPECT_FALSE(progress->isVisible());
    progress->exibir(5, 10);
    EXPECT_EQ(bar->value(), 5);
    progress->fechar();
}

// A work on a thread of its own: the desk's events flow meanwhile, the bar moves by itself, and
// Esc gives up waiting only for a work that may be given up; a given-up work still runs to its
// end, with nothing of it left to the caller.
TEST(T_Progresso, RunsAWorkAwayFromTheDeskAndEscGivesUpWaitingOnlyWhenAllowed)
{
    T_Progresso *progress = T_Progresso::instancia();
    auto *bar = progress->findChild<QProgressBar *>("Barra");
    ASSERT_NE(bar, nullptr);

    for (const bool cancellable : {true, false}) {
        SCOPED_TRACE(cancellable ? "cancellable" : "not cancellable");
        std::atomic<bool> release = false;
        std::atomic<bool> ended = false;
        bool visibleAndMoving = false;
        bool deskTicked = false;
        // This timer can only fire if the desk's event loop runs while executa waits. At that
        // moment the bar should be a busy indicator (range 0 to 0) and the window
        // application-modal.
        QTimer::singleShot(50, [&] {
            visibleAndMoving = progress->isVisible() && bar->minimum() == 0 && bar->maximum() == 0
                            && progress->windowModality() == Qt::ApplicationModal;
            deskTicked = true;
            QTest::keyClick(progress, Qt::Key_Escape);
            // Without the right to give up, Esc changes nothing: the work ends when it ends.
            QTimer::singleShot(100, [&] { release = true; });
        });
        // The work spins until it is released, so it is the timer, not the work, that decides when
        // it ends.
        const auto work = [&] {
            while (!release)
                QThread::msleep(5);
            ended = true;
        };
        // The third argument says whether Esc may give up the wait. The return value tells whether
        // the work was seen to the end.
        const bool finished = T_Progresso::executa(work, nullptr, cancellable);
        EXPECT_TRUE(deskTicked);
        EXPECT_TRUE(visibleAndMoving);
        EXPECT_FALSE(progress->isVisible());
        EXPECT_EQ(progress->windowModality(), Qt::NonModal);
        // When Esc was allowed, executa returned before the 100 ms release, so the work cannot
        // have ended yet.
        if (cancellable) {
            EXPECT_FALSE(finished);
            EXPECT_FALSE(ended) << "given up before the work ended";
            // The work was never stopped: it ends on its own once released.
            QTRY_VERIFY_WITH_TIMEOUT(ended.load(), 5000);
            // A short extra wait after the work ends, before this iteration's atomics, which the
            // thread and timers hold by reference, go out of scope.
            QTest::qWait(50);
        } else {
            // When Esc was not allowed, executa returned only after the release let the work
            // finish.
            EXPECT_TRUE(finished);
            EXPECT_TRUE(ended);
        }
        release = true;
    }
}

TEST(WindowBehaviour, EscClosesAWindowAndRejectsADialog)
{
    // WindowBehaviour::install makes an Esc that no child handles close a plain window. For a
    // dialog, a double click on the given title widget rejects it.
    QWidget window;
    auto *child = new QPlainTextEdit(&window);
    WindowBehaviour::install(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    child->setFocus();
    QTest::keyClick(child, Qt::Key_Escape); // unhandled by the child: reaches the window
    EXPECT_FALSE(window.isVisible());

    QDialog dialog;
    QWidget *title = new QLabel(QStringLiteral("TÍTULO"), &dialog);
    WindowBehaviour::install(&dialog, title);
    int result = -1;
    // finished carries the result code, which must be Rejected.
    QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
    dialog.show();
    QTest::mouseDClick(title, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(result, QDialog::Rejected);
}

// LinhaMemo and ColunaMemo count from zero.
TEST(MemoFunctions, CaretLineAndColumnAreZeroBased)
{
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("PRIMEIRA\nSEGUNDA LINHA\n\nQUARTA"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(0);
    memo.setTextCursor(cursor);
    EXPECT_EQ(LinhaMemo(&memo), 0);
    EXPECT_EQ(ColunaMemo(&memo), 0);
    cursor.setPosition(9 + 7); // "SEGUNDA" typed on the second line
    memo.setTextCursor(cursor);
    EXPECT_EQ(LinhaMemo(&memo), 1);
    EXPECT_EQ(ColunaMemo(&memo), 7);
    cursor.movePosition(QTextCursor::End);
    memo.setTextCursor(cursor);
    EXPECT_EQ(LinhaMemo(&memo), 3);
    EXPECT_EQ(ColunaMemo(&memo), 6);
}

// A message raised while the shared one is open (a timer's error, say) opens a window of its
// own and leaves the open one as it was.
TEST(T_Mensagem, AMessageWhileOneIsOpenGetsItsOwnWindow)
{
    T_Mensagem *shared = T_Mensagem::instancia();
    int nestedResult = -1;
    // exibir is called again inside the action while the shared box is open, so it must build a
    // separate dialog.
    whileShown(shared, [&nestedResult](QDialog *outer) {
        // Queued before the nested exibir, this runs inside the nested modal loop. It checks that
        // a different dialog is active and that the outer text was left alone, then accepts the
        // inner one.
        QTimer::singleShot(0, [outer] {
            QWidget *inner = QApplication::activeModalWidget();
            ASSERT_NE(inner, outer);
            EXPECT_EQ(inner->findChild<QLabel *>("Texto")->text(), "Segunda");
            EXPECT_EQ(label(outer, "Texto")->text(), "Primeira");
            QTest::keyClick(inner->focusWidget(), Qt::Key_Return);
        });
        nestedResult = T_Mensagem::exibir(0, "ERRO", "Segunda");
        EXPECT_EQ(label(outer, "Texto")->text(), "Primeira");
        pressOnFocus(outer, Qt::Key_Escape);
    });
    // The outer box still shows "Primeira" and is closed with Esc, while the nested call has
    // already returned Accepted.
    EXPECT_EQ(T_Mensagem::exibir(2, "AVISO", "Primeira"), QDialog::Rejected);
    EXPECT_EQ(nestedResult, QDialog::Accepted);
}
