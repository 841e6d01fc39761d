/*
 * Drives labels, scrolling texts and inputs the way a stage would: key presses, typed text and
 * unfinished compositions are dispatched on the stage, and the input that has the focus takes
 * them. The fixture is itself the stage's keyboard, so it can tell whether the keyboard is open
 * and supply the clipboard. What a control shows is read from the TextField found inside it, after
 * a loop step has brought it up to date.
 */
#include "platform/controls/Label.h"
#include "platform/controls/ScrollText.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

// Searches depth first, in child order, and looks at the object itself last. The result is null
// when there is no field, and shown() dereferences it unchecked, so shown() is for controls that
// hold one.
const TextField* findField(const DisplayObject& object) {
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (const TextField* field = findField(*child)) return field;
        }
    }
    return dynamic_cast<const TextField*>(&object);
}

class TextControlsTest : public testing::Test, protected IKeyboard {
protected:
    TextControlsTest() { stage->setKeyboard(this); }

    void startTextInput(const Rect&) override { keyboardOpen = true; }
    void stopTextInput() override { keyboardOpen = false; }
    // Holds a letter, a line break and one digit more than the limit of four, so that pasting it
    // tests the digit filter and the length limit together.
    std::string clipboardText() const override { return "1a\n2345"; }

    Ref<TextInput> addInput(double y) {
        const auto input = stage->addChild(make<TextInput>());
        input->setSize(100, 40);
        input->setY(y);
        return input;
    }
    void type(const std::string& text) { stage->dispatch(TEXT_INPUT, text); }
    void press(Key key, bool shift = false) { stage->dispatch(KEY_DOWN, {key, shift}); }
    const TextField& shown(const DisplayObject& control) {
        loop.step();
        return *findField(control);
    }

    Loop loop;
    // Declared before the stage and so destroyed after it: a stage that closes the keyboard while
    // it goes still finds the flag.
    bool keyboardOpen = false;
    Ref<Stage> stage = make<Stage>();
};

TEST_F(TextControlsTest, ALabelFitsItsTextAndWrapsWithinAGivenWidth) {
    const auto label = make<Label>("word");
    const Size word{label->width(), label->height()};
    label->setText("word word");
    // The space between the words makes the line wider than two words.
    EXPECT_GT(label->width(), 2 * word.width);

    label->setWidth(word.width);
    // A given width alone breaks no line; the second line comes with word wrap.
    EXPECT_EQ(label->height(), word.height);
    label->setWordWrap(true);
    EXPECT_EQ(label->height(), 2 * word.height);
}

TEST_F(TextControlsTest, AScrollTextScrollsDownAndShowsANewTextFromItsTop) {
    const auto text = stage->addChild(make<ScrollText>());
    text->setSize(60, 30);
    // There is no space to break at, so the text has to be broken inside the word to leave nothing
    // to scroll sideways.
    text->setText(std::string(200, 'x'));
    EXPECT_EQ(text->maxScrollPosition().x, 0);
    text->scrollToEnd();
    EXPECT_GT(text->scrollPosition().y, 100);
    text->setText(std::string(200, 'y'));
    loop.step();
    EXPECT_EQ(text->scrollPosition().y, 0);
}

TEST_F(TextControlsTest, AnInputEditsWholeCharactersAtTheCaret) {
    const auto input = addInput(0);
    // Nothing has the focus yet, so this text is dropped.
    type("unheard");
    stage->tap({50, 20});
    type("a中😀z");
    // The caret goes before the z, and Backspace takes the whole emoji, four bytes in UTF-8. The
    // typed tag is kept as plain characters, giving a中<b>z. After the tap at the left edge, Left
    // has nowhere to go and Delete removes the a.
    press(Key::Left);
    press(Key::Backspace);
    type("<b>");
    stage->tap({0, 20});
    press(Key::Left);
    press(Key::Delete);
    EXPECT_EQ(input->text(), "中<b>z");
    EXPECT_EQ(shown(*input).shownText(), "中<b>z");

    input->setDisplayAsPassword(true);
    EXPECT_EQ(shown(*input).shownText(), "*****");
}

TEST_F(TextControlsTest, LimitsHoldForTypingAndPastingButNotForTheProgram) {
    const auto input = addInput(0);
    int changes = 0;
    input->listen(*input, CHANGE, [&] { ++changes; });
    input->setDigitsOnly(true);
    input->setMaxChars(4);
    input->setFocus();
    type("x");
    // The paste is filtered first and cut afterwards: 1a, a line break and 2345 become 12345, then
    // 1234. The dropped x and 9 change nothing, so one change is told.
    press(Key::Paste);
    type("9");
    EXPECT_EQ(input->text(), "1234");
    EXPECT_EQ(changes, 1);

    input->setText("a prompt");
    type("9");
    EXPECT_EQ(input->text(), "a prompt");
}

TEST_F(TextControlsTest, ACompositionStaysApartFromTheTextUntilItIsCommitted) {
    const auto input = addInput(0);
    int enters = 0;
    input->listen(*input, TextInput::ENTER, [&] { ++enters; });
    input->setText("a");
    input->setFocus();
    stage->dispatch(TEXT_EDITING, {"ni hao", 6});
    // During a composition these keys belong to the input method: the a stays, and this Enter is
    // not counted among enters.
    press(Key::Backspace);
    press(Key::Enter);
    EXPECT_EQ(input->text(), "a");
    EXPECT_EQ(shown(*input).text(), "ani hao");

    type("你好");
    press(Key::Enter);
    EXPECT_EQ(enters, 1);
    stage->dispatch(TEXT_EDITING, {"given up", 0});
    // Losing the focus throws away the unfinished composition and keeps what was committed.
    input->clearFocus();
    EXPECT_EQ(shown(*input).text(), "a你好");
}

TEST_F(TextControlsTest, OneInputHasTheFocusUntilATouchElsewhereOrItsRemoval) {
    const auto first = addInput(0), second = addInput(50), third = addInput(100);
    first->setNextTabFocus(second);
    second->setNextTabFocus(third);
    first->setFocus();
    press(Key::Tab);
    type("x");
    EXPECT_EQ(first->text() + "|" + second->text() + "|" + third->text(), "|x|");
    // Shift and Tab go back along the link, although only the forward direction was set.
    press(Key::Tab, true);
    EXPECT_TRUE(first->hasFocus() && keyboardOpen);

    stage->tap({500, 500});
    EXPECT_FALSE(first->hasFocus() || keyboardOpen);

    // The input is removed inside its own ENTER handler, while the key press is still being
    // handled; its removal must also close the keyboard.
    third->listen(*third, TextInput::ENTER, [&] { third->removeFromParent(true); });
    stage->tap({50, 120});
    press(Key::Enter);
    EXPECT_FALSE(third->hasFocus() || keyboardOpen);
}

TEST_F(TextControlsTest, ALongLineSlidesToKeepTheCaretInSight) {
    const auto input = addInput(0);
    input->setFocus();
    type(std::string(80, 'w'));
    // The line is far wider than the input's 100, so the field is moved left until its right end,
    // where the caret is, meets the edge. Home moves it back to 0.
    EXPECT_NEAR(shown(*input).boundsIn(input.get()).right(), 100, 3);
    press(Key::Home);
    EXPECT_EQ(shown(*input).boundsIn(input.get()).x, 0);
}

}  // namespace
}  // namespace platform
