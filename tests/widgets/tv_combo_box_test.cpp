/*
 * Checks that TTVComboBox paints its hint, in the colour given to setPlaceholderColor, exactly
 * while the current text is empty, by counting magenta pixels in the grabbed widget. The second
 * test covers an editable box, where the hint is carried by the line edit.
 */
#include "common/widgets/tv_combo_box.h"
#include "tests/widgets/hint_pixels.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(TTVComboBox, HintShowsExactlyWhileNothingIsChosen)
{
    TTVComboBox box;
    box.addItems({QStringLiteral("CARRO"), QStringLiteral("MOTO"), QString()});
    box.setPlaceholderColor(HintColor);
    box.setPlaceholder(QStringLiteral("TIPO DE VEÍCULO"));
    box.resize(300, 40);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    box.limpa();
    // limpa leaves no item chosen, index -1, so the hint shows; more than 20 matching pixels count
    // as drawn text.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_GT(hintPixels(&box), 20);

    box.setCurrentIndex(1);
    EXPECT_EQ(hintPixels(&box), 0);

    // An item without text leaves the text empty: the hint shows.
    box.setCurrentIndex(2);
    EXPECT_GT(hintPixels(&box), 20);

    box.setFocus();
    // Up from index 2 moves to index 1, MOTO, and the hint goes.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.currentText(), "MOTO");
    EXPECT_EQ(hintPixels(&box), 0);

    box.limpa();
    EXPECT_GT(hintPixels(&box), 20);
    const int before = hintPixels(&box);
    box.setPlaceholder(QStringLiteral("ESCOLHA O TIPO DE VEÍCULO AQUI"));
    // A longer hint paints more pixels, which shows the new text is drawn at once; an empty hint
    // paints none.
    EXPECT_GT(hintPixels(&box), before);
    box.setPlaceholder(QString());
    EXPECT_EQ(hintPixels(&box), 0);
}

TEST(TTVComboBox, EditableBoxShowsTheHintWhileNothingIsTyped)
{
    TTVComboBox box;
    box.setPlaceholderColor(HintColor);
    box.setPlaceholder(QStringLiteral("BUSCA"));
    box.setEditable(true); // after the hint was set
    box.addItems({QStringLiteral("CARRO"), QStringLiteral("MOTO")});
    box.resize(300, 40);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.limpa();
    ASSERT_NE(box.lineEdit(), nullptr);
    // The hint set before setEditable reaches the line edit created by it.
    EXPECT_EQ(box.lineEdit()->placeholderText(), "BUSCA");
    EXPECT_GT(hintPixels(&box), 20);
    box.lineEdit()->setFocus();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("CA"));
    EXPECT_EQ(hintPixels(&box), 0);
    box.limpa();
    EXPECT_GT(hintPixels(&box), 20);
}
