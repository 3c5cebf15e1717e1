/*
 * Types into text inputs through a test stage and checks what they keep, what they display and
 * when they hold the focus. Committed text goes from the stage to the focused input, which filters
 * it by character set and length. Text still being composed takes another path, as SDL editing
 * events through TextEditingWatch, and is shown behind the committed text without joining it. The
 * last tests cover the two helpers beneath this, the character set patterns and the UTF-8
 * conversion.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/ui/CharacterSet.hpp"
#include "platform/ui/TextEditingWatch.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/Utf8.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::Ref;
using uitest::UiScene;

namespace {

// Hangul, kana, CJK ideographs, Latin letters, digits and - . _ ( ), as the sign-up names take.
const char* const nameSet =
    "\u3040-\u309F\u30A0-\u30FF\u4E00-\u9FFF\u3400-\u4DBF\uF900-\uFAFF\u3131-\uD7A3"
    "a-zA-Z0-9\\-._()";

// A 423 x 42 input at (100, 300), focused by a tap.
struct InputScene : UiScene {
    Ref<TextInput> input = makeRef<TextInput>(423, 42);
    int changes = 0;
    InputScene() {
        input->setPosition(100, 300);
        stage->addChild(input);
        input->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
        // The point lies inside the input, so tests built on this scene begin with the focus
        // already on it.
        tap({200, 320});
    }
    void backspace() {
        stage->key(SDLK_BACKSPACE, true);
        stage->key(SDLK_BACKSPACE, false);
    }
    // The event is zeroed and at most size - 1 bytes are copied, so the text in SDL's fixed-size
    // array stays null-terminated even when it has to be cut.
    static SDL_Event editing(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
        return e;
    }
};

// A maxChars of 0 sets no limit and an empty restrict accepts any character except control
// characters, as the last case shows.
struct TypingCase {
    const char* name;
    int maxChars;
    const char* restrict;
    bool password;
    std::vector<std::string> typed;  // one text input event each
    std::string text;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypingCase. Failures then print the case's name instead of raw bytes.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, ObeysLengthCharacterSetAndPasswordMode) {
    const TypingCase& c = GetParam();
    InputScene s;
    s.input->setMaxChars(c.maxChars);
    s.input->setRestrict(CharacterSet(c.restrict));
    s.input->setDisplayAsPassword(c.password);
    ASSERT_TRUE(s.input->hasFocus());
    // Filtering works per character, not per event: " z" loses its space and still adds the z.
    // When the limit falls inside an event, its beginning is kept, as with ten letters followed by
    // sixteen under a limit of 20.
    for (const std::string& t : c.typed) s.stage->textInput(t);
    EXPECT_EQ(s.input->text(), c.text);
    EXPECT_EQ(s.input->displayedText(), c.shown);
    EXPECT_EQ(s.input->textField().text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    TextInput, Typing,
    ::testing::Values(
        TypingCase{"idTakesLatinAndDigitsOnly",
                   20,
                   "a-zA-Z0-9",
                   false,
                   {"abc", "-_!", "D9", "\uD55C", " z"},
                   "abcD9z",
                   "abcD9z"},
        TypingCase{"idStopsAtTwenty",
                   20,
                   "a-zA-Z0-9",
                   false,
                   {"abcdefghij", "klmnopqrstuvwxyz"},
                   "abcdefghijklmnopqrst",
                   "abcdefghijklmnopqrst"},
        TypingCase{"passwordTakesAnythingAndShowsStars",
                   20,
                   "",
                   true,
                   {"pa55!_", "\uD55C"},
                   "pa55!_\uD55C",
                   "*******"},
        TypingCase{"passwordStopsAtTwentyCharactersNotBytes",
                   20,
                   "",
                   true,
                   {"\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00",
                    "\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00"},
                   "\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00"
                   "\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00",
                   "********************"},
        TypingCase{"namesTakeHangulKanaIdeographsAndFiveMarks",
                   16,
                   nameSet,
                   false,
                   {"\uD0C8\uB85C\uC6B0", "\u30D6\u30EB\u30C3\u30AF", "\u682A\u5F0F", "(A-1._)",
                    "@#!", "\u3131"},
                   "\uD0C8\uB85C\uC6B0\u30D6\u30EB\u30C3\u30AF\u682A\u5F0F(A-1._)",
                   "\uD0C8\uB85C\uC6B0\u30D6\u30EB\u30C3\u30AF\u682A\u5F0F(A-1._)"},
        TypingCase{"namesRefuseSymbolsAndLatinAccents",
                   16,
                   nameSet,
                   false,
                   {"A&B", "\u00E9", "\u3001", "C D"},
                   "ABCD",
                   "ABCD"},
        TypingCase{"controlCharactersNeverEnter", 0, "", false, {"a\nb\tc\x7F"}, "abc", "abc"}),
    [](const auto& info) { return info.param.name; });

TEST(TextInput, BackspaceTakesTheLastCharacter) {
    InputScene s;
    s.stage->textInput("\uAC00\uB098a");
    s.backspace();
    EXPECT_EQ(s.input->text(), "\uAC00\uB098");
    s.backspace();
    s.backspace();
    s.backspace();  // empty: nothing to take
    EXPECT_EQ(s.input->text(), "");
    // One CHANGE for the three characters typed together and one for each of the three deletions;
    // the fourth backspace finds no text and sends none.
    EXPECT_EQ(s.changes, 4);
}

TEST(TextInput, OnlyTheFocusedInputTakesKeys) {
    InputScene s;
    auto other = makeRef<TextInput>(200, 40);
    other->setPosition(100, 600);
    s.stage->addChild(other);
    s.stage->textInput("ab");
    s.tap({150, 620});  // the other one takes the focus
    EXPECT_FALSE(s.input->hasFocus());
    EXPECT_TRUE(other->hasFocus());
    s.stage->textInput("cd");
    // Typing gave the second input "cd", so this backspace removes its d and leaves "ab" in the
    // first input alone.
    s.backspace();
    EXPECT_EQ(s.input->text(), "ab");
    EXPECT_EQ(other->text(), "c");
    s.tap({600, 900});  // the empty stage takes it away
    EXPECT_FALSE(other->hasFocus());
    s.stage->textInput("zz");
    EXPECT_EQ(other->text(), "c");
}

TEST(TextInput, PromptShowsWhileEmpty) {
    InputScene s;
    s.input->setPrompt("ID");
    EXPECT_TRUE(s.input->promptField().visible());
    EXPECT_EQ(s.input->promptField().text(), "ID");
    s.stage->textInput("x");
    EXPECT_FALSE(s.input->promptField().visible());
    s.backspace();
    EXPECT_TRUE(s.input->promptField().visible());
}

TEST(TextInput, CompositionShowsAfterTheTextUntilCommitted) {
    InputScene s;
    s.stage->textInput("\uAC00");
    // A Korean input method composes a syllable jamo by jamo.
    TextEditingWatch::handle(InputScene::editing("\u3147"));
    EXPECT_EQ(s.input->displayedText(), "\uAC00\u3147");
    // Each editing event replaces the composition before it, so the finished syllable takes the
    // place of its first jamo.
    TextEditingWatch::handle(InputScene::editing("\uC548"));
    EXPECT_EQ(s.input->displayedText(), "\uAC00\uC548");
    EXPECT_EQ(s.input->text(), "\uAC00");
    s.backspace();  // the input method's own key while it composes
    EXPECT_EQ(s.input->text(), "\uAC00");
    // An empty editing event ends the composition, then the syllable arrives as ordinary text
    // input. In this order it shows once, not as composition and text together.
    TextEditingWatch::handle(InputScene::editing(""));
    s.stage->textInput("\uC548");
    EXPECT_EQ(s.input->text(), "\uAC00\uC548");
    EXPECT_EQ(s.input->displayedText(), "\uAC00\uC548");
    EXPECT_FALSE(s.input->promptField().visible());
    // Losing the focus drops a composition that was never committed.
    TextEditingWatch::handle(InputScene::editing("\u304B"));
    s.input->clearFocus();
    EXPECT_EQ(s.input->composition(), "");
}

TEST(TextInput, CompositionArrivesThroughTheSdlEventQueue) {
    // SDL_PushEvent needs the event subsystem running. The inner block destroys the scene before
    // the subsystem is shut down.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        InputScene s;
        TextEditingWatch::install();
        SDL_Event e = InputScene::editing("\u304B\u3093");  // Japanese, still being composed
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // No event has been polled yet: the watch already runs inside SDL_PushEvent, so the
        // composition is there as soon as the push returns.
        EXPECT_EQ(s.input->composition(), "\u304B\u3093");
        // Removes the pushed event, which would otherwise stay in the queue.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        s.input->clearFocus();
        e = InputScene::editing("x");
        SDL_PushEvent(&e);  // nothing has the focus now
        EXPECT_EQ(s.input->composition(), "");
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(TextInput, ANotEditableInputTakesNoFocus) {
    InputScene s;
    s.input->setIsEditable(false);
    // Turning editing off also takes away the focus the scene's tap had given.
    EXPECT_FALSE(s.input->hasFocus());
    s.tap({200, 320});
    EXPECT_FALSE(s.input->hasFocus());
}

TEST(TextInput, ATouchThatEndsOffItDoesNotFocus) {
    // A plain UiScene, because InputScene would start with the focus already set.
    UiScene s;
    auto input = makeRef<TextInput>(400, 40);
    s.stage->addChild(input);
    s.press({10, 10});
    s.frame();
    s.move({10, 600});
    s.release({10, 600});
    EXPECT_FALSE(input->hasFocus());
}

// Each character of in must belong to the set built from pattern, and no character of out may.
struct SetCase {
    const char* pattern;
    std::u32string in, out;
};

TEST(CharacterSet, ReadsRangesSinglesAndEscapes) {
    // A minus between two characters forms a range that includes both ends and isn't a member
    // itself, so "a-c" refuses "-". A backslash makes the next character literal and joins the set
    // only when doubled.
    for (const SetCase& c : std::vector<SetCase>{
             {"a-c", U"abc", U"dA-"},
             {"a-zA-Z0-9", U"qZ5", U"-_ "},
             {"\\-._()", U"-._()", U"a\\"},
             {"x-", U"x-", U"y"},  // a minus at the end is itself
             {"\\\\", U"\\", U"a"},
             {"\u3131-\uD7A3", U"\u3131\uAC00\uD7A3", U"\u3130\uD7A4"},
         }) {
        CharacterSet set(c.pattern);
        for (char32_t ch : c.in) EXPECT_TRUE(set.contains(ch)) << c.pattern;
        for (char32_t ch : c.out) EXPECT_FALSE(set.contains(ch)) << c.pattern;
    }
    // An empty pattern means no restriction, not a set that refuses everything.
    EXPECT_TRUE(CharacterSet("").acceptsEverything());
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
    EXPECT_EQ(utf8::decode("a\uAC00\U0001F600"), (std::vector<char32_t>{U'a', 0xAC00, 0x1F600}));
    // Each byte that can't be decoded becomes its own U+FFFD, so two broken bytes give two
    // replacements and not one.
    EXPECT_EQ(utf8::decode("\xE0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // cut short
    EXPECT_EQ(utf8::decode("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(utf8::decode("\xFF"), (std::vector<char32_t>{0xFFFD}));
    // Valid text of one, three and four bytes per character must survive the round trip unchanged.
    EXPECT_EQ(utf8::encode(utf8::decode("x\uD7A3\U0001F600")), "x\uD7A3\U0001F600");
}

}  // namespace
