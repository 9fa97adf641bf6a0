/*
 * Drives TTVEdit with real key, input-method, clipboard and context-menu events to check its
 * filter. Letters are upper-cased and a fixed set of accents folds to the bare letter, while other
 * accented letters and punctuation are dropped. Spaces pass only with setAllowSpaces, and
 * setAllowSpecialChars turns filtering off. Editing keys and Enter still work, and the hint shows
 * only while the text is empty.
 */
#include "common/widgets/tv_edit.h"
#include "tests/widgets/hint_pixels.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Typed characters as a keyboard sends them: key code and text.
void type(QWidget *widget, Qt::Key key, const QString &text)
{
    // A Click sends a press and a release carrying the given text, so each call types it once.
    QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

void typeAll(QWidget *widget, const QList<QPair<Qt::Key, QString>> &keys)
{
    for (const auto &[key, text] : keys)
        type(widget, key, text);
}

class TTVEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit.resize(300, 40);
        edit.show();
        // The edit must be exposed and focused for key events and painting to behave as they do on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
    }

    TTVEdit edit;
};

} // namespace

TEST_F(TTVEditTest, FilterUpperCasesDropsAccentsAndPunctuation)
{
    typeAll(&edit, {{Qt::Key_A, "a"},
                    {Qt::Key_B, "b"},
                    {Qt::Key_C, "c"},
                    {Qt::Key_Minus, "-"},
                    {Qt::Key_1, "1"},
                    {Qt::Key_Eacute, QStringLiteral("é")}});
    // a, b and c are upper-cased, the hyphen dropped, 1 kept and é folded to E.
    EXPECT_EQ(edit.text(), "ABC1E");
}

TEST_F(TTVEditTest, AccentsOutsideTheListAreDropped)
{
    // ä is not among the folded accents, so it is dropped rather than turned into A.
    type(&edit, Qt::Key_Adiaeresis, QStringLiteral("ä"));
    EXPECT_EQ(edit.text(), "");
    const struct {
        Qt::Key key;
        const char *text;
        const char *expected;
    } cases[] = {
        {Qt::Key_Agrave, "à", "A"},  {Qt::Key_Aacute, "Á", "A"}, {Qt::Key_Acircumflex, "â", "A"},
        {Qt::Key_Atilde, "ã", "A"},  {Qt::Key_Egrave, "è", "E"}, {Qt::Key_Ecircumflex, "ê", "E"},
        {Qt::Key_Igrave, "ì", "I"},  {Qt::Key_Iacute, "í", "I"}, {Qt::Key_Icircumflex, "Î", "I"},
        {Qt::Key_Ograve, "ò", "O"},  {Qt::Key_Oacute, "ó", "O"}, {Qt::Key_Ocircumflex, "ô", "O"},
        {Qt::Key_Otilde, "õ", "O"},  {Qt::Key_Ugrave, "ù", "U"}, {Qt::Key_Uacute, "ú", "U"},
        {Qt::Key_Ccedilla, "ç", "C"}, {Qt::Key_Ccedilla, "Ç", "C"},
        {Qt::Key_Ediaeresis, "ë", ""}, {Qt::Key_Odiaeresis, "Ö", ""}, {Qt::Key_Ucircumflex, "û", ""},
        {Qt::Key_Udiaeresis, "ü", ""}, {Qt::Key_Ntilde, "ñ", ""},    {Qt::Key_ssharp, "ß", ""},
        {Qt::Key_Period, ".", ""},   {Qt::Key_Slash, "/", ""},    {Qt::Key_Space, " ", ""},
        {Qt::Key_unknown, "€", ""},  {Qt::Key_unknown, "ı", ""},   {Qt::Key_Z, "z", "Z"},
        {Qt::Key_0, "0", "0"},
    };
    // Each case starts empty. à á â ã è ê ì í î ò ó ô õ ù ú ç fold to the bare capital; ë ö û ü ñ
    // ß, punctuation, space, € and ı give nothing.
    for (const auto &c : cases) {
        edit.clear();
        type(&edit, c.key, QString::fromUtf8(c.text));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST_F(TTVEditTest, SpacesOnlyWhenAllowed)
{
    typeAll(&edit, {{Qt::Key_A, "a"}, {Qt::Key_Space, " "}, {Qt::Key_B, "b"}});
    // Without setAllowSpaces the space is dropped.
    EXPECT_EQ(edit.text(), "AB");
    edit.clear();
    edit.setAllowSpaces(true);
    typeAll(&edit, {{Qt::Key_A, "a"}, {Qt::Key_Space, " "}, {Qt::Key_B, "b"}, {Qt::Key_Minus, "-"}});
    // With spaces allowed, the hyphen is still dropped.
    EXPECT_EQ(edit.text(), "A B");
}

TEST_F(TTVEditTest, SpecialCharsSkipTheWholeFilter)
{
    edit.setAllowSpecialChars(true);
    typeAll(&edit, {{Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}, {Qt::Key_Space, " "},
                    {Qt::Key_Adiaeresis, QStringLiteral("ä")}, {Qt::Key_Eacute, QStringLiteral("é")}});
    // With special characters allowed nothing changes, not even the case.
    EXPECT_EQ(edit.text(), QStringLiteral("a- äé"));
}

TEST_F(TTVEditTest, EditingKeysStillWork)
{
    typeAll(&edit, {{Qt::Key_A, "a"}, {Qt::Key_B, "b"}, {Qt::Key_C, "c"}});
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "AB");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "B");
    // Ctrl+A selects everything, and the next typed letter replaces the selection after filtering.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "B");
    type(&edit, Qt::Key_X, "x");
    EXPECT_EQ(edit.text(), "X");
}

TEST_F(TTVEditTest, EnterIsPassedOn)
{
    int returns = 0;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    // Both Return and keypad Enter reach returnPressed, so the filter does not swallow them.
    EXPECT_EQ(returns, 2);
}

TEST_F(TTVEditTest, PastedAndComposedTextIsFiltered)
{
    QApplication::clipboard()->setText(QStringLiteral("abc-1 é\nä"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // The clipboard text is filtered as a whole: newline, hyphen, space and ä are dropped and é
    // becomes E.
    EXPECT_EQ(edit.text(), "ABC1E");

    // A dead key followed by a letter arrives from the input method as committed text.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ção"));
    QApplication::sendEvent(&edit, &composed);
    // ção folds to CAO and is appended at the cursor.
    EXPECT_EQ(edit.text(), "ABC1ECAO");
}

TEST_F(TTVEditTest, PasteFromTheContextMenuIsFiltered)
{
    QApplication::clipboard()->setText(QStringLiteral("xyz-9 ü"));
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // The label is looked up through QLineEdit::tr, so the test holds in whatever language is
        // installed.
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    // xyz-9 ü becomes XYZ9, since ü is not among the folded accents.
    EXPECT_EQ(edit.text(), "XYZ9");
}

TEST_F(TTVEditTest, HintShowsExactlyWhileTheTextIsEmpty)
{
    edit.setPlaceholderColor(HintColor);
    edit.setPlaceholder(QStringLiteral("PLACA"));
    // setPlaceholder also stores its text in the Placeholder property.
    EXPECT_EQ(edit.property("Placeholder").toString(), "PLACA");
    EXPECT_GT(hintPixels(&edit), 20); // empty and focused

    type(&edit, Qt::Key_A, "a");
    // One typed letter hides the hint, and Backspace back to empty brings it back.
    EXPECT_EQ(hintPixels(&edit), 0);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_GT(hintPixels(&edit), 20);

    edit.setText(QStringLiteral("XYZ1234"));
    // Text set from code hides the hint too.
    EXPECT_EQ(hintPixels(&edit), 0);
    edit.clear();
    edit.clearFocus();
    EXPECT_GT(hintPixels(&edit), 20); // empty without focus

    // Another hint text is drawn at once.
    const int before = hintPixels(&edit);
    edit.setPlaceholder(QStringLiteral("DESCRIÇÃO DO VEÍCULO"));
    EXPECT_GT(hintPixels(&edit), before);
}
