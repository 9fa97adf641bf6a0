/*
 * Checks that Return, once EnterAvanca::instala has set it up, moves the focus to the next listed
 * field that can take it. Disabled and hidden fields are passed over, and the end callback runs
 * only when no later field is left.
 */
#include "common/widgets/enter_avanca.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

TEST(EnterAvanca, EnterPassesOverFieldsThatCannotTakeTheFocusAndTheLastRunsTheEnd)
{
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    QList<QLineEdit *> campos;
    for (int i = 0; i < 4; ++i) {
        campos << new QLineEdit(&janela);
        layout->addWidget(campos.last());
    }
    int finais = 0;
    EnterAvanca::instala({campos[0], campos[1], campos[2], campos[3]}, [&finais] { ++finais; });
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    // Focuses the field, presses Return and reports which widget holds the focus afterwards.
    const auto enterEm = [](QWidget *campo) {
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(enterEm(campos[0]), campos[1]);

    campos[1]->setEnabled(false);
    campos[2]->hide();
    // Field 1 is disabled and field 2 hidden, so Return in field 0 lands on field 3 and the end
    // callback does not run.
    EXPECT_EQ(enterEm(campos[0]), campos[3]);
    EXPECT_EQ(finais, 0);

    campos[3]->setEnabled(false);
    // With fields 1 to 3 all unreachable, Return in field 0 runs the end callback once and the
    // focus stays on field 0.
    EXPECT_EQ(enterEm(campos[0]), campos[0]);
    EXPECT_EQ(finais, 1);
}
