// What a player reads off single screens: every picture a table names is there, a running
// project's card shows only its countdown layer, a dialog dims the game once, the bottom bar
// sits on the banner on every shape, long texts keep clear of the controls beside them, the
// lobby's figures stay behind its buttons and the web view reads as a page.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/campus/BuildingAreaObject.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ext/BannerAd.hpp"
#include "platform/testing/Picture.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Root;
using platform::display::DisplayObject;
using platform::display::Rectangle;
using platform::display::Sprite;
using platform::display::TextField;

// Drives the running game through the harness and checks what the player is left looking at. Most
// tests seed a player in the server's database or bring up the title, tap their way to a screen
// and draw a frame. They then compare stage rectangles, laid-out text or drawn colours. The order
// matters: device size and settings go in before launch, and a frame is drawn after a change
// before its result is read. The fixture's helpers are shared by two parameterised suites, one
// over screen shapes and one over editions.
bool overlap(const Rectangle& a, const Rectangle& b) {
    return !a.intersected(b).isEmpty();
}

// Adds a ready-made player and three ways of reading the screen to the game fixture. ScreenShapes
// and EditionScreens derive from it to run with parameters.
class ScreenDetails : public GameScene {
protected:
    // A player whose first floor runs its short project, with a second staff member there.
    bool playerWithARunningProject(const std::string& language = "ko") {
        // The callback fills the new account's rows; the result tells whether the player got into
        // the game, so callers assert it before touching any screen.
        return returningPlayer(language, [](server::Database& db, int64_t account) {
            // No column names are given, so the values must follow the table's own order: account,
            // slot 1, staff 1003, then floor 1 and room 3 at the fifth and sixth places. A column
            // added to the table breaks this insert.
            db.prepare("INSERT INTO staff VALUES (?1, 1, 1003, 0, 1, 3, 0, 20)")
                .bind(1, account)
                .run();
            // The bound time lies 100 before the session's server time, so the project has already
            // begun when the floor is opened.
            db.prepare("INSERT INTO projects VALUES (?1, 0, 99, ?2, 0)")
                .bind(1, account)
                .bind(2, game::Session::timeStampFromServer - 100)
                .run();
        });
    }
    // Boxes are taken in stage coordinates so that objects with different parents can be compared.
    // The object must not be null.
    Rectangle onStage(const DisplayObject* o) { return o->bounds(&harness().stage()); }
    // Climbs from the object to its root, since one hidden ancestor is enough to hide it. Alpha
    // and clipping are not looked at. Pass an existing object: with null the loop never runs and
    // the answer is true.
    bool shown(const DisplayObject* o) {
        for (; o; o = o->parent())
            if (!o->visible()) return false;
        return true;
    }
    // The red part of the colour drawn at a point: how much light a veil lets through.
    int red(double x, double y) {
        // Red sits in bits 16 to 23: 0xB28040 shifted right by 16 and masked gives 0xB2, which is
        // 178. The pixel must exist, as the result is dereferenced.
        return static_cast<int>((*harness().pixel({x, y}) >> 16) & 0xFF);
    }
};

// Looks up by name the pictures that the staff, vehicle, building and story tables call for, in
// each edition. The lookups use EXPECT, so one run lists all the missing ones instead of stopping
// at the first.
TEST_F(ScreenDetails, EveryPictureATableNamesIsThere) {
    for (const char* language : {"ko", "ja"}) {
        SCOPED_TRACE(language);
        relaunch(language);
        ASSERT_TRUE(runUntilTitle());
        // Taken afresh on each pass, once the relaunched edition has reached its title, so the
        // lookups go to that edition's assets.
        const auto& assets = *Root::assets;
        for (const auto& row : Root::xmlData->staffXML().rows()) {
            const std::string id = std::to_string(row.int64Value("id"));
            // For staff 1003 this asks for names beginning "staff1003_". The underscore keeps the
            // seated "staff1003Sit_" pictures out of the count of four.
            EXPECT_EQ(assets.getTextures("staff" + id + "_").size(), 4u) << id << " walking";
            EXPECT_EQ(assets.getTextures("staff" + id + "Sit_").size(), 2u) << id << " seated";
        }
        for (const auto& row : Root::xmlData->vehicleXML().rows()) {
            const std::string id = std::to_string(row.int64Value("id"));
            EXPECT_TRUE(assets.hasTexture("vehicle" + id)) << id;
            EXPECT_TRUE(assets.hasTexture("vehicle" + id + "s")) << id << " locked";
        }
        for (const auto& row : Root::xmlData->constructXML().rows()) {
            const auto btype = static_cast<int32_t>(row.int64Value("btype"));
            // Grades 0, 1 and 2 are tried for each building type. The name comes from the game's
            // own function, so the check follows any change in naming.
            for (int32_t grade = 0; grade < 3; ++grade)
                EXPECT_TRUE(assets.hasTexture(game::BuildingAreaObject::pictureName(btype, grade)))
                    << btype << " grade " << grade;
        }
        // Speakers of the story that are staff of the table are drawn by their staff picture.
        for (const auto& row : Root::xmlData->storyXML().rows()) {
            const std::string speaker(row.value("char"));
            // A speaker such as "1003" passes and is looked up as "staff1003_01". A name of
            // another length, or one starting outside 1 to 5, is left alone.
            if (speaker.size() == 4 && speaker[0] >= '1' && speaker[0] <= '5') {
                EXPECT_TRUE(assets.hasTexture("staff" + speaker + "_01")) << speaker;
            }
        }
    }
}

// Opens the first floor and reads the visibility of both layers of its first card. The layers
// share one parent, so the card is reached through its cover.
TEST_F(ScreenDetails, ARunningProjectsCardShowsOnlyItsCountdownLayer) {
    ASSERT_TRUE(playerWithARunningProject());
    ASSERT_TRUE(harness().tap("floorBtn1"));
    harness().frame();
    // The view is dereferenced on the next line, so the test has to stop here if the tap did not
    // open the room.
    ASSERT_NE(main()->floorRoom->floorView, nullptr);
    const game::screens::FloorView& view = *main()->floorRoom->floorView;
    // The card's pieces, found whether shown or not.
    auto* card = dynamic_cast<Sprite*>(view.projectListBackCoverImgArray[0]->parent());
    ASSERT_NE(card, nullptr);
    // Names count from 1 and the arrays from 0: "projectCardFace1" belongs with entry 0 of each
    // array below.
    const DisplayObject* face = card->getChildByName("projectCardFace1");
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(shown(face)) << "the idle card's title and figures under the cover";
    EXPECT_TRUE(shown(view.projectListBackCoverImgArray[0].get()));
    EXPECT_TRUE(shown(view.projCurrentRemainTimeTextArray[0].get()));
    EXPECT_TRUE(shown(view.projectRedGageOnOfficeControlArray[0].get()));
    EXPECT_TRUE(shown(view.projectCompleteBtnArray[0].get()));
    // The idle card beside it keeps its face.
    EXPECT_TRUE(shown(harness().find("projectCardFace2")));
}

// Compares the light at one point before and after an alert, first with no dialog under it, then
// over a staff card. A veil laid twice would show: from 200, one veil leaves 140 and two leave 98,
// far outside the tolerance of 3.
TEST_F(ScreenDetails, ADialogDimsWhatIsUnderItOnce) {
    ASSERT_TRUE(playerWithARunningProject());
    // A point of the light lobby wall, away from where the dialog's frame lies.
    const double x = 600, y = 1000;
    ASSERT_TRUE(harness().tap("gridBtn"));
    harness().frame();
    const int bare = red(x, y);
    main()->dialogs.alert("A");
    harness().frame();
    const int underAlert = red(x, y);
    // Black at 30 %: 70 % of the light comes through.
    EXPECT_NEAR(underAlert, bare * 0.7, 3);
    // The first alert has to go before the staff window is opened, or its veil would still darken
    // the later readings.
    main()->dialogs.removeAlert();

    ASSERT_TRUE(harness().tap("staffBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    ASSERT_TRUE(harness().tap("staffBox1"));
    harness().frame();
    // A new baseline, taken with the card's own veil already in it. The alert is measured against
    // this value and not against the bare wall.
    const int underCard = red(x, y);
    main()->dialogs.alert("B");
    harness().frame();
    EXPECT_NEAR(red(x, y), underCard * 0.7, 3) << "the alert adds its own veil only";
}

// Each parameter is a device width and height in pixels.
class ScreenShapes : public ScreenDetails,
                     public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ScreenShapes, TheBottomBarSitsOnTheBannersTopEdge) {
    // The size must be set before the player is launched, because the stage is laid out for the
    // device it starts on.
    device_.screenWidth = GetParam().first;
    device_.screenHeight = GetParam().second;
    ASSERT_TRUE(playerWithARunningProject());
    const DisplayObject* banner = harness().find("bannerAd");
    const DisplayObject* bar = main()->home->bottomBar.get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(bar, nullptr);
    const Rectangle b = onStage(banner), barBox = onStage(bar);
    EXPECT_NEAR(b.bottom(), harness().stage().stageHeight(), 0.01);
    // With y running downwards, the bar's bottom edge must equal the banner's top edge. The slack
    // of 0.01 absorbs floating-point rounding.
    EXPECT_NEAR(barBox.bottom(), b.y, 0.01) << "no gap and no overlap";
    EXPECT_NEAR(b.height, game::screens::PlayLayout::AD_HEIGHT, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         ::testing::Values(std::pair{640, 1136}, std::pair{1536, 2048},
                                           std::pair{1080, 2340}),
                         [](const auto& info) {
                             // Names each run after its shape, such as "640x1136". GoogleTest
                             // accepts only letters, digits and underscores here, so the joining
                             // "x" is a letter.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// Puts the longest texts into fields with a neighbour close by: the sign-up warning, then the
// company name and money figure of the top bar.
TEST_F(ScreenDetails, LongTextsKeepClearOfTheControlsBesideThem) {
    // The sign-up form's red line of refused characters, in both editions.
    for (const char* language : {"ko", "ja"}) {
        SCOPED_TRACE(language);
        relaunch(language);
        ASSERT_TRUE(runUntilTitle() && touchTitle());
        ASSERT_TRUE(harness().tap("newUserBtn"));
        harness().frame();
        // The cast gives null both when the field is absent and when it is of another type, so the
        // assertion covers both cases.
        auto* line = dynamic_cast<TextField*>(harness().find("tfalertBox"));
        ASSERT_NE(line, nullptr);
        // The message is written straight into the field, which spares a refused sign-up. The
        // frame after it lets the new text take its place before it is measured.
        line->setText(Root::SYS_TXT["ERR_SIGN_3"]);
        harness().frame();
        EXPECT_FALSE(overlap(onStage(line), onStage(harness().find("closeBtn"))));
        // These bounds are in the field's own coordinates, so they are held against its width and
        // height without going through the stage.
        const Rectangle laid = line->textBounds();
        EXPECT_LE(laid.right(), line->width() + 0.5);
        EXPECT_LE(laid.bottom(), line->height() + 0.5);
    }

    // A company name of the longest kind shrinks on its one line; the money figure ends short
    // of its plus mark.
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare(
              "UPDATE accounts SET company_name = 'ABCDEFGHIJKLMNOP', money = 2000000000 "
              "WHERE idx = ?1")
            .bind(1, account)
            .run();
    }));
    auto* name = dynamic_cast<TextField*>(harness().find("companyNameText"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->lines().size(), 1u);
    // A used size below the nominal one proves that the name really was too wide and had to
    // shrink; the single line alone would not show that.
    EXPECT_LT(name->usedFontSize(), name->fontSize());
    auto* money = dynamic_cast<TextField*>(harness().find("moneyNumText"));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text(), "2,000,000,000");
    const DisplayObject* plus = nullptr;
    // The mark is picked by height as well as name: a sibling counts when its y is within 10 of
    // the money text's.
    for (const auto& child : money->parent()->children())
        if (child->name() == "moreIconMini" && std::abs(child->y() - money->y()) < 10)
            plus = child.get();
    ASSERT_NE(plus, nullptr);
    EXPECT_LE(onStage(money).right() + 4, onStage(plus).x) << "a window's wider glyphs fit too";
}

// The market's header is a plain backing: the texts written on it cross no line drawn in it,
// and with them taken off, what lies under each is one colour.
TEST_F(ScreenDetails, TheMarketsHeaderTextsLieOnPlainGround) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database&, int64_t) {}));
    ASSERT_TRUE(harness().tap("stockBtn"));
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    harness().frame();
    std::vector<std::pair<std::string, Rectangle>> texts;
    for (const char* name : {"stockCommissionText", "watch60Text"}) {
        auto* text = dynamic_cast<TextField*>(harness().find(name));
        ASSERT_NE(text, nullptr) << name;
        // The laid-out lines are measured, not the whole field. Two opposite corners are then
        // carried to the stage, where the screenshot can be read at the same place.
        const Rectangle laid = text->textBounds();
        const auto a = text->localToGlobal({laid.x, laid.y});
        const auto b = text->localToGlobal({laid.right(), laid.bottom()});
        texts.push_back({name, {a.x, a.y, b.x - a.x, b.y - a.y}});
        // Hidden only after its box is stored, so that the screenshot shows the ground alone.
        text->setVisible(false);
    }
    const std::string shot = std::string(TB_BINARY_DIR) + "/screenshots/market-header-bare.png";
    ASSERT_TRUE(harness().screenshot(shot));
    const platform::testing::Picture picture(shot);
    // One colour in the box means that no line or edge of the header runs behind the text.
    for (const auto& [name, box] : texts) EXPECT_EQ(picture.coloursIn(box), 1u) << name;
}

TEST_F(ScreenDetails, TheCommunityButtonLeavesTheVersionInSight) {
    // Has to be set before launch, as the title is built from what the settings request brings
    // back.
    settingsHost_ = "http://127.0.0.1:1";  // nobody answers: the button shows
    launch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle());
    const DisplayObject* button = harness().find("cafeBtn");
    auto* version = dynamic_cast<TextField*>(harness().find("versionText"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(version, nullptr);
    // Moves the text's laid-out box by the field's stage position, so that the button is compared
    // with the lettering and not with the empty rest of the field.
    Rectangle laid = version->textBounds();
    laid.x += onStage(version).x;
    laid.y += onStage(version).y;
    EXPECT_FALSE(overlap(laid, onStage(button)));
    EXPECT_EQ(version->lines().size(), 1u);
}

// Checks two things about the lobby: a waiting customer does not take the taps of the button it
// overlaps, and the applicant's mark stays clear of two fixed controls while it moves.
TEST_F(ScreenDetails, TheLobbysFiguresStayBehindItsButtons) {
    ASSERT_TRUE(playerWithARunningProject());
    game::Main& m = *main();
    m.home->showCustomer(1, 0);
    harness().frame();
    ASSERT_TRUE(m.home->homeTower->eventProjectBtn &&
                m.home->homeTower->eventProjectBtn->visible());
    ASSERT_TRUE(m.home->homeFigures->customerArt);
    // The overlap is established first; without it the tap below would prove nothing about which
    // of the two lies in front.
    EXPECT_TRUE(overlap(onStage(m.home->homeFigures->customerArt.get()),
                        onStage(m.home->homeTower->eventProjectBtn.get())))
        << "the customer waits by the button";
    EXPECT_TRUE(tapOn(m.home->homeTower->eventProjectBtn.get())) << "and the button stays in reach";
    harness().frame();
    // Whatever the button asked, declined.
    for (const char* answer : {"noBtn", "closeBtnOnAlert", "closeBtn"})
        if (harness().find(answer)) {
            harness().tap(std::string_view(answer));
            harness().frame();
        }
    // An open window would keep the home button from being reached, so the test stops here if one
    // is left.
    ASSERT_FALSE(game::ModalStack::isWindowOpen());

    // The waiting applicant's "?" keeps clear of the quest board and the lobby sign wherever
    // the applicant walks.
    ASSERT_TRUE(harness().tap("homeBtn"));
    harness().frame();
    ASSERT_TRUE(m.home->homeTower->applicantsListBtn &&
                m.home->homeTower->applicantsListBtn->visible());
    // The quest board and the sign stand still and are read once; the mark is read again on each
    // pass.
    const Rectangle quest = onStage(m.home->homeTower->questGetBtn.get());
    const Rectangle sign = onStage(harness().find("lobbySignBtn"));
    // Takes 60 samples, each ten frames or a sixth of a second after the last, which follows the
    // walk for ten seconds.
    for (int frame = 0; frame < 600; frame += 10) {
        const Rectangle mark = onStage(m.home->homeTower->applicantsListBtn.get());
        EXPECT_FALSE(overlap(mark, quest)) << "frame " << frame;
        EXPECT_FALSE(overlap(mark, sign)) << "frame " << frame;
        harness().advance(10.0 / 60);
    }
}

// The parameter is the edition's language code, handed to the player's launch.
class EditionScreens : public ScreenDetails, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditionScreens, TheWebViewShowsThePagesTitleAndItsAddressAsTheLink) {
    ASSERT_TRUE(playerWithARunningProject(GetParam()));
    ASSERT_TRUE(harness().tap("cafeBtn"));
    harness().frame();
    auto* title = dynamic_cast<TextField*>(harness().find("webViewTitle"));
    ASSERT_NE(title, nullptr);
    // The expected title comes from the loaded text table, so the same check serves both editions.
    EXPECT_EQ(title->text(), Root::SYS_TXT["WEB_VIEW_TITLE_NOTICE"]);
    EXPECT_EQ(title->fontName(), game::AppSettings::fontName);
    auto* link = dynamic_cast<TextField*>(harness().find("webViewAddress"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), game::AppSettings::CAFE_NOTICE_URL);
    const DisplayObject* button = harness().find("webViewOpenOutside");
    ASSERT_NE(button, nullptr);
    // The address field lies inside the button, so a tap on the address is a tap on the link.
    EXPECT_TRUE(button->isAncestorOf(*link)) << "the address shows only on the link";
    EXPECT_EQ(link->lines().size(), 1u);
    // Asserting this tap also checks that the page's close button can be reached.
    ASSERT_TRUE(harness().tap("webViewCloseBtn"));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, EditionScreens, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
