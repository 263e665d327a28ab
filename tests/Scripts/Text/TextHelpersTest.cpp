/*
 * Tests the helpers that shape a label's text: line wrapping, translation with its letter case,
 * the font size for the screen, and an outline made of shifted copies. The plain rules are checked
 * with tables of cases. The components are mostly checked by building a label on an inactive
 * object, setting fields and activating it; hiding and showing it again makes them work with the
 * current language. The language comes from GameData and the texts from one row registered in
 * SetUp. Screen size, game data and translations are shared state, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "TestSupport.h"
#include "Text/SharpTextOnStart.h"
#include "Text/TextController111.h"
#include "Text/TextOutline.h"
#include "Text/Wrapping.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextLabel.h"

namespace {

using engine::GameObject;
using engine::TextLabel;

// Language IDs, which are also the positions of the cells after the key in the translation row.
constexpr int kEnglish = 2, kGerman = 5, kKorean = 11, kJapanese = 12, kChinese = 13, kTurkish = 17;

class TextHelpersTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameData::ResetForTests();
        GameData::SetSystemLanguage("");
        TranslationData::ResetForTests();
        // One key whose text differs per language; the other columns read "t<number>".
        std::string row = "title";
        // Cells are appended in the order of the IDs, so language j reads the cell at position j
        // after the key. Leaving one out would shift all languages after it.
        for (int j = 1; j <= 18; ++j) {
            std::string cell = "t" + std::to_string(j);
            if (j == kEnglish) cell = "One two three four";
            if (j == kGerman) cell = "straße";
            if (j == kJapanese) cell = "あいうえおかきくけこ";
            if (j == kTurkish) cell = "istanbul ılık";
            row += "##" + cell;
        }
        // Registered after the translation data was reset and before a label asks for a text, so
        // the labels find this row.
        engine::Assets::RegisterText("Translations/Translations", row + "\n");
        SetLanguage(kEnglish);
    }
    void TearDown() override {
        // The sharp size tests change the screen, so a fixed size is set again for whatever runs
        // next.
        engine::Screen::SetSize(540, 960);
        TranslationData::ResetForTests();
        engine::Assets::ClearCache();
        GameData::ResetForTests();
        WorldFixture::TearDown();
    }
    // Stores the ID and nothing more; the tests call Reshow afterwards to make an existing label
    // take up the new language.
    static void SetLanguage(int languageID) { GameData::Instance()->gameDataValues->languageID = languageID; }
    // Hidden and shown again, as a panel switched off and on.
    static void Reshow(GameObject* g) {
        g->SetActive(false);
        g->SetActive(true);
    }
};

// ---- wrapping --------------------------------------------------------------------------------------

TEST(WrappingRules, ByWords) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    // A word joins the line while the line with its blank and the word is no longer than the
    // width. With width 10, "one two" has 7 characters and " three" would make 13, so the line
    // breaks there; "three four" is exactly 10 and stays whole. A "%%" between blanks forces a
    // break and takes those blanks with it.
    const std::vector<Case> cases = {
        {"one two three four", 10, "one two\nthree four"},
        {"exactly ten", 11, "exactly ten"},  // the full width still fits
        {"exactly ten", 10, "exactly\nten"},
        {"first %% second", 50, "first\nsecond"},
        {"a %% %% b", 50, "a\n\nb"},  // two markers leave an empty line
        {"ends %%", 50, "ends\n"},
        {"averyverylongword x", 5, "averyverylongword\nx"},  // no blank line above a long first word
        {"привет мир", 10, "привет мир"},                    // characters, not bytes
        {"a  b", 10, "a  b"},                                // only single blanks split
        {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrapping::WrapByWords(c.text, c.width), c.expected) << c.text << " / " << c.width;
}

TEST(WrappingRules, ByIndividualCharacters) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    // Here a line holds one character less than the width: width 4 cuts "abcdef" after "abc".
    // Percent signs are removed even when single, as in "50%", while the blanks around a marker
    // stay, which leaves two in a row.
    const std::vector<Case> cases = {
        {"abcdef", 4, "abc\ndef"},
        {"first %% second", 50, "first  second"},  // markers dropped, no break
        {"50%", 10, "50"},
        {"日本語の文章", 4, "日本語\nの文章"},
        {"ab", 1, "a\nb"},  // a line too narrow for anything still takes one character
        {"", 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrapping::WrapByIndividualCharacters(c.text, c.width), c.expected)
            << c.text << " / " << c.width;
}

TEST(WrappingRules, WidthAndModePerLanguage) {
    struct Case {
        int inALine, language, width;
        bool byCharacters;
    };
    // The widths fit a division rounded down: 20 / 1.2 = 16.67 gives 16, and 20 / 1.6 = 12.5 gives
    // 12. Width and mode are separate choices, as Korean shows: it gets the same narrow width as
    // Chinese but still breaks between words.
    const std::vector<Case> cases = {
        {20, 1, 20, false},        {20, kEnglish, 20, false}, {20, kTurkish, 20, false},
        {20, 18, 20, false},       {20, 10, 16, false},       {12, 10, 10, false},  // 12 / 1.2 is 10, not 9
        {20, kJapanese, 16, true}, {20, kKorean, 12, false},  {16, kKorean, 10, false},
        {20, kChinese, 12, true},  {20, 14, 12, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrapping::MaxNumberOfSymbolsForLanguage(c.inALine, c.language), c.width) << c.language;
        EXPECT_EQ(Wrapping::LanguageWrapsByCharacters(c.language), c.byCharacters) << c.language;
    }
}

TEST_F(TextHelpersTest, UntranslatedLabelIsWrappedOnEveryShowingFromItsOwnText) {
    SetLanguage(kChinese);
    GameObject* g = GameObject::Create("label");
    // The object is inactive while it is put together, so the fields are set before activation
    // runs the components' startup.
    g->SetActive(false);
    auto* label = g->AddComponent<TextLabel>();
    label->text = "abcdefgh";
    auto* wrapping = g->AddComponent<Wrapping>();
    wrapping->maxNumberOfSymbolsInALine = 8;
    g->SetActive(true);
    EXPECT_TRUE(wrapping->awakeHappened);
    // 8 / 1.6 is 5, and wrapping by characters puts one less than that on a line, hence the break
    // after "abcd".
    EXPECT_EQ(wrapping->maxNumberOfSymbols, 5);
    EXPECT_EQ(label->text, "abcd\nefgh");

    Reshow(g);  // the broken lines are not broken again
    EXPECT_EQ(label->text, "abcd\nefgh");

    SetLanguage(kEnglish);
    Reshow(g);
    EXPECT_EQ(wrapping->maxNumberOfSymbols, 8);
    // All eight letters fit the full width again, and the break made for Chinese is gone. That
    // works because the wrapping starts from the unbroken text it remembered and not from what the
    // label shows.
    EXPECT_EQ(label->text, "abcdefgh");

    label->text = "new words to wrap";  // a text set by other code is taken as it is
    Reshow(g);
    // "new words" has 9 characters and is over the width of 8, while "words to" has exactly 8 and
    // stays on one line.
    EXPECT_EQ(label->text, "new\nwords to\nwrap");

    // A switched-off controller leaves the wrapping to the label itself.
    auto* controller = g->AddComponent<TextController111>();
    controller->SetEnabled(false);
    label->text = "some more words";
    Reshow(g);
    EXPECT_EQ(label->text, "some\nmore\nwords");
}

// ---- translated labels -----------------------------------------------------------------------------

TEST(TextCase, UpperCaseFollowsTheLanguage) {
    struct Case {
        std::string text;
        int language;
        std::string expected;
    };
    // Turkish has two pairs of letters, i with İ and ı with I, so the same "istanbul" gives
    // different capitals in Turkish and in English. The German ß becomes two letters, so the
    // result can be longer than the input. Script without case comes back unchanged.
    const std::vector<Case> cases = {
        {"istanbul ılık", kTurkish, "İSTANBUL ILIK"},
        {"istanbul", kEnglish, "ISTANBUL"},
        {"straße", kGerman, "STRASSE"},
        {"привет", 3, "ПРИВЕТ"},
        {"日本語", kJapanese, "日本語"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextController111::ToUpperForLanguage(c.text, c.language), c.expected) << c.text;
}

TEST_F(TextHelpersTest, TranslationAndCaseAppliedOnEveryShowing) {
    struct Case {
        TextController111::TextType type;
        int language;
        std::string expected;
    };
    using T = TextController111::TextType;
    const std::vector<Case> cases = {
        {T::common, kEnglish, "one two three four"},  // the file is read in lower case
        {T::allUpperCase, kEnglish, "ONE TWO THREE FOUR"},
        {T::allUpperCase, kTurkish, "İSTANBUL ILIK"},
        {T::allUpperCase, kGerman, "STRASSE"},
        {T::allLowerCase, kTurkish, "istanbul ılık"},
        {T::common, 7, "t7"},
    };
    for (const Case& c : cases) {
        // Every case is first shown in English and switched afterwards, so the expected text
        // proves that the language is read again on a later showing and not just at creation.
        SetLanguage(kEnglish);
        GameObject* g = GameObject::Create("label");
        g->SetActive(false);
        auto* label = g->AddComponent<TextLabel>();
        label->text = "placeholder";
        auto* controller = g->AddComponent<TextController111>();
        // The row's key is "title", so this also shows that the lookup ignores the case of the
        // code.
        controller->textCode = "TITLE";
        controller->textType = c.type;
        g->SetActive(true);
        // The test does not assign the label; the controller finds it on its own object.
        EXPECT_EQ(controller->thisTextMesh, label);
        EXPECT_NE(label->text, "placeholder");

        SetLanguage(c.language);
        Reshow(g);
        EXPECT_EQ(label->text, c.expected) << static_cast<int>(c.type) << " / " << c.language;
        engine::Destroy(g);
    }
}

TEST_F(TextHelpersTest, TranslatedTextIsWrappedWithTheWidthOfItsLanguageInEitherOrder) {
    // Both components react to the same activation, and the order in which they were added may
    // decide which reacts first. The result must be the wrapped translation both ways; wrapping
    // only the old text would leave the translation in one long line.
    for (bool wrappingFirst : {false, true}) {
        SetLanguage(kEnglish);
        GameObject* g = GameObject::Create("label");
        g->SetActive(false);
        auto* label = g->AddComponent<TextLabel>();
        Wrapping* wrapping = nullptr;
        if (wrappingFirst) wrapping = g->AddComponent<Wrapping>();
        g->AddComponent<TextController111>()->textCode = "title";
        if (!wrappingFirst) wrapping = g->AddComponent<Wrapping>();
        wrapping->maxNumberOfSymbolsInALine = 10;
        g->SetActive(true);
        EXPECT_EQ(label->text, "one two\nthree four") << wrappingFirst;

        SetLanguage(kJapanese);  // by characters, width 10 / 1.2 = 8: seven to a line
        Reshow(g);
        EXPECT_EQ(label->text, "あいうえおかき\nくけこ") << wrappingFirst;

        wrapping->SetEnabled(false);  // a disabled wrapping leaves the text alone
        SetLanguage(kEnglish);
        Reshow(g);
        // The text has 18 characters and stays on one line although the width is 10. The
        // translation itself still works without the wrapping.
        EXPECT_EQ(label->text, "one two three four") << wrappingFirst;
        engine::Destroy(g);
    }
}

TEST_F(TextHelpersTest, ControllerWithoutLabelLogsAndCarriesOn) {
    engine::Log::Capture log;
    GameObject* g = GameObject::Create("bare");
    // The object is active, so the controller starts inside AddComponent, before textCode is
    // assigned. No frame runs before the check, so the message must come from that start, and
    // exactly once.
    g->AddComponent<TextController111>()->textCode = "title";
    EXPECT_EQ(log.Count("ERROR! TextController111 on bare has no text label"), 1u);
}

// ---- sharp size ------------------------------------------------------------------------------------

TEST_F(TextHelpersTest, SharpFontSizeAndCharacterSizeForTheScreen) {
    struct Case {
        int height;
        float sizeInUnits;
        int language;
        int fontSize;
        float characterSize;
    };
    // Sharpness is the screen height divided by 150. The font size is sizeInUnits times sharpness,
    // with halves rounded to the even number, and the character size is 1 / sharpness, so their
    // product stays close to sizeInUnits on every screen. For height 1920 the sharpness is 12.8,
    // 0.6 * 12.8 = 7.68 becomes 8, and the character size is 0.078. Japanese turns 14 into 10,
    // which fits a further division by 1.4.
    const std::vector<Case> cases = {
        {1500, 0.5f, kEnglish, 5, 0.1f},
        {1350, 0.5f, kEnglish, 4, 150.f / 1350},  // 4.5 goes down to the even 4
        {1650, 0.5f, kEnglish, 6, 150.f / 1650},  // 5.5 goes up to the even 6
        {750, 0.5f, kEnglish, 2, 0.2f},           // 2.5 -> 2
        {450, 0.5f, kEnglish, 2, 150.f / 450},    // 1.5 -> 2, not below 2
        {300, 0.5f, kEnglish, 1, 0.5f},           // 1 is below 2
        {1920, 0.6f, kEnglish, 8, 150.f / 1920},  // 7.68
        {1500, 100.f, kEnglish, 500, 0.1f},       // 1000 is clamped
        {1500, 50.f, kEnglish, 500, 0.1f},        // exactly 500
        {1500, 1.4f, kJapanese, 10, 0.1f},        // Japanese letters are drawn smaller
        {1500, 1.4f, kChinese, 14, 0.1f},
    };
    for (const Case& c : cases) {
        // Height and language are set before the label is activated, because the sharpness is
        // taken from the screen at that moment.
        engine::Screen::SetSize(800, c.height);
        SetLanguage(c.language);
        GameObject* g = GameObject::Create("label");
        g->SetActive(false);
        auto* label = g->AddComponent<TextLabel>();
        g->AddComponent<SharpTextOnStart>()->sizeInUnits = c.sizeInUnits;
        g->SetActive(true);
        EXPECT_EQ(label->fontSize, c.fontSize) << c.height << " / " << c.sizeInUnits;
        EXPECT_FLOAT_EQ(label->characterSize, c.characterSize) << c.height << " / " << c.sizeInUnits;
        engine::Destroy(g);
    }
}

TEST(SharpTextRules, CharacterSizeFallsBackOutsideItsRange) {
    struct Case {
        float sharpness, characterSize;
    };
    // The character size is 1 / sharpness, so 0.002 still gives 500. For 0.0005 it would be 2000,
    // which is out of range and replaced by 0.15. Zero, negative values and NaN have no usable
    // inverse and get the same fallback.
    const std::vector<Case> cases = {
        {10, 0.1f}, {0.002f, 500}, {0.0005f, 0.15f},
        {0, 0.15f}, {-2, 0.15f},   {std::numeric_limits<float>::quiet_NaN(), 0.15f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SharpTextOnStart::CharacterSizeFor(c.sharpness), c.characterSize) << c.sharpness;
    EXPECT_EQ(SharpTextOnStart::FontSizeFor(1, std::numeric_limits<float>::quiet_NaN(), kEnglish), 1);
    EXPECT_EQ(SharpTextOnStart::FontSizeFor(-3, 10, kEnglish), 1);
    // The product is about 1e31, far beyond an int, and converting such a float is undefined in
    // C++. The limit of 500 therefore has to apply before the conversion.
    EXPECT_EQ(SharpTextOnStart::FontSizeFor(1e30f, 10, kEnglish), 500);
}

TEST_F(TextHelpersTest, SharpnessIsFixedAtCreationAndLanguageReadOnEveryShowing) {
    engine::Screen::SetSize(800, 1500);
    GameObject* g = GameObject::Create("label");
    g->SetActive(false);
    auto* label = g->AddComponent<TextLabel>();
    auto* sharp = g->AddComponent<SharpTextOnStart>();
    sharp->sizeInUnits = 2.8f;
    g->SetActive(true);
    EXPECT_FLOAT_EQ(sharp->sharpness, 10.f);
    EXPECT_EQ(label->fontSize, 28);

    engine::Screen::SetSize(800, 3000);
    SetLanguage(kJapanese);
    Reshow(g);
    EXPECT_FLOAT_EQ(sharp->sharpness, 10.f);
    // The kept sharpness of 10 gives 28, and the Japanese reduction makes it 20. Had the sharpness
    // followed the doubled height it would be 20, and the font size 40.
    EXPECT_EQ(label->fontSize, 20);
}

// ---- outline ---------------------------------------------------------------------------------------

TEST_F(TextHelpersTest, OutlineIsEightShiftedCopiesBehindTheLabel) {
    GameObject* g = GameObject::Create("label");
    g->SetRenderLayer(3);
    g->transform().SetLocalPosition({1, 2, -4});
    auto* label = g->AddComponent<TextLabel>();
    label->text = "hi";
    label->fontSize = 7;
    label->characterSize = 0.2f;
    label->anchor = engine::TextAnchor::UpperLeft;
    label->alignment = engine::TextAlignment::Right;
    label->lineSpacing = 1.5f;
    label->tabSize = 2;
    label->fontStyle = 1;
    label->richText = true;
    label->offsetZ = 0.3f;
    label->color = engine::Color::White();
    auto* outline = g->AddComponent<TextOutline>();
    outline->shift = 0.25f;
    outline->outlineColor = {1, 0, 0, 1};
    // The label was active when the outline was added, so shift and colour were assigned after
    // that. The frame gives the outline time to build its copies with these values.
    Frames(1);

    const float s = 0.25f;
    // Clockwise, starting at the right. The order counts, because child i is compared with entry
    // i.
    const std::vector<engine::Vec2> offsets = {{s, 0},  {s, -s}, {0, -s}, {-s, -s},
                                               {-s, 0}, {-s, s}, {0, s},  {s, s}};
    ASSERT_EQ(g->transform().childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        GameObject* copyObject = g->transform().GetChild(i)->gameObject();
        engine::Vec3 p = copyObject->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, offsets[i].x) << i;
        EXPECT_FLOAT_EQ(p.y, offsets[i].y) << i;
        // The shift in depth is local: the label stands at z = -4, so 0.1 puts the copy at -3.9 in
        // the world.
        EXPECT_FLOAT_EQ(p.z, 0.1f) << i;
        EXPECT_FLOAT_EQ(copyObject->transform().position().z, -3.9f) << i;  // behind: a larger z
        EXPECT_EQ(copyObject->renderLayer(), 3);
        auto* copy = copyObject->GetComponent<TextLabel>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->text, "hi");
        EXPECT_EQ(copy->fontSize, 7);
        EXPECT_FLOAT_EQ(copy->characterSize, 0.2f);
        EXPECT_EQ(copy->anchor, engine::TextAnchor::UpperLeft);
        EXPECT_EQ(copy->alignment, engine::TextAlignment::Right);
        EXPECT_FLOAT_EQ(copy->lineSpacing, 1.5f);
        EXPECT_FLOAT_EQ(copy->tabSize, 2);
        EXPECT_EQ(copy->fontStyle, 1);
        EXPECT_TRUE(copy->richText);
        EXPECT_FLOAT_EQ(copy->offsetZ, 0.3f);
        EXPECT_EQ(copy->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_GT(copy->SortZ(), label->SortZ());  // drawn before the label
    }
}

TEST_F(TextHelpersTest, OutlineOfATranslatedLabelCopiesTheTranslation) {
    GameObject* g = GameObject::Create("label");
    g->SetActive(false);
    auto* label = g->AddComponent<TextLabel>();
    label->text = "placeholder";
    g->AddComponent<TextController111>()->textCode = "title";
    g->AddComponent<TextOutline>()->shift = 0.1f;
    g->SetActive(true);
    // Activation puts the translation into the label, and the copies are checked one frame later.
    // Copies taken before the translation, and not renewed, would still read "placeholder".
    Frames(1);
    ASSERT_EQ(g->transform().childCount(), 8);
    for (engine::Transform* child : g->transform().children())
        EXPECT_EQ(child->gameObject()->GetComponent<TextLabel>()->text, "one two three four");
}

}  // namespace
