// The item store's rename: a bought right, kept until a name is accepted, never charged twice.
#include "tests/server/CubeRewardHarness.hpp"

namespace server_test {
namespace {

// Buying and renaming are separate requests: `buy` pays for the right and `rename` uses it. The
// company's name is read back through "load", not taken from the rename's answer.
class Rename : public CubeRewardHarness {
protected:
    // The price is what the client claims to pay, so tests can send a wrong one.
    Fields buy(const Login& login, const std::string& price = "50") {
        return signedCall("buy_company_name_change", login, {{"required_cube_num", price}});
    }
    Fields rename(const Login& login, const std::string& name) {
        return signedCall("tallow_brook_name_change", login, {{"company_name", name}});
    }
    std::string companyName(const Login& login) {
        return signedCall("load", login).at("companyName");
    }
};

TEST_F(Rename, ABoughtRightIsKeptThroughRefusedNamesAndUsedByTheFirstAcceptedOne) {
    const Login login = newAccount("renamer");
    newAccount("holder");  // company "Coholder"
    setCubes(login, 120);
    const Fields bought = buy(login);
    ASSERT_EQ(bought.at("success"), "1");
    EXPECT_EQ(bought.at("gamerCube"), "70");
    // The popup was put away; buying again while the right is unused charges nothing.
    EXPECT_EQ(buy(login).at("gamerCube"), "70");
    // The right, and the login's key too, must come back from the database, since the server
    // object is built anew.
    restart();

    struct Try {
        const char* name;
        const char* success;
    };
    // 5 stands for a name already taken, the player's own present name included; 2 for one that is
    // not allowed: empty, with a space or a slash, or 17 characters long.
    for (const Try t : {Try{"Coholder", "5"}, Try{"Corenamer", "5"}, Try{"", "2"},
                        Try{"two words", "2"}, Try{"a/b", "2"}, Try{"SeventeenLetters1", "2"}})
        EXPECT_EQ(rename(login, t.name).at("success"), t.success) << t.name;
    EXPECT_EQ(companyName(login), "Corenamer");

    const Fields renamed = rename(login, "새회사");
    ASSERT_EQ(renamed.at("success"), "1");
    EXPECT_EQ(renamed.at("companyName"), "새회사");
    EXPECT_EQ(companyName(login), "새회사");
    // The right is used up.
    EXPECT_EQ(rename(login, "OtherName").at("success"), "3");
    EXPECT_EQ(companyName(login), "새회사");
    // Of 120 cubes only 50 are gone, after two purchases, the refusals and one accepted name.
    EXPECT_EQ(cubes(login), 70);
}

TEST_F(Rename, TheNameIsStoredComposedAndTheAnswerSaysHowItWasStored) {
    const Login login = newAccount("kana", "ja");
    setCubes(login, 100);
    ASSERT_EQ(buy(login).at("success"), "1");
    // "ガ" typed as "カ" with a separate sound mark.
    const std::string typed = "\u30AB\u3099\u30E9\u30B9";
    const Fields renamed = rename(login, typed);
    ASSERT_EQ(renamed.at("success"), "1");
    // Four code points were sent and three are stored: U+30AB and U+3099 become the single U+30AC.
    EXPECT_EQ(renamed.at("companyName"), "\u30AC\u30E9\u30B9");
    EXPECT_EQ(companyName(login), "\u30AC\u30E9\u30B9");
    // The same name in either form is taken now.
    const Login other = newAccount("other", "ja");
    EXPECT_EQ(signedCall("company_name_check", other, {{"company_name", typed}}).at("success"),
              "5");
}

TEST_F(Rename, ARenameWithoutARightIsRefused) {
    const Login login = newAccount("sneaky");
    // 3 is the answer when no right is held, whether none was bought or it is already used.
    EXPECT_EQ(rename(login, "FreeName").at("success"), "3");
    EXPECT_EQ(companyName(login), "Cosneaky");
}

TEST_F(Rename, ThePriceIsTheStoresAndIsPaidOnce) {
    const Login login = newAccount("buyer");
    // One cube short of the price.
    setCubes(login, 49);
    EXPECT_EQ(buy(login).at("success"), "2");
    setCubes(login, 500);
    // With 500 cubes the balance is enough, so only the stated price can cause the refusal.
    // 5000000000 does not fit in 32 bits.
    for (const char* price : {"1", "0", "-50", "49", "51", "5000000000", "", "fifty"})
        EXPECT_EQ(buy(login, price).at("success"), "2") << price;
    EXPECT_EQ(cubes(login), 500);
    // The refused purchases left no right behind.
    EXPECT_EQ(rename(login, "NoRightYet").at("success"), "3");

    EXPECT_EQ(raced("buy_company_name_change", login, {{"required_cube_num", "50"}}), 8);
    // However many of the raced purchases succeed, only the first costs anything: 500 - 50 = 450.
    EXPECT_EQ(cubes(login), 450);
}

TEST_F(Rename, RenamesSentTogetherUseTheRightOnce) {
    const Login login = newAccount("twice");
    setCubes(login, 50);
    ASSERT_EQ(buy(login).at("success"), "1");
    // Here a single success is expected, unlike the raced purchase, because an accepted name uses
    // up the right.
    EXPECT_EQ(raced("tallow_brook_name_change", login, {{"company_name", "Raced"}}), 1);
    EXPECT_EQ(companyName(login), "Raced");
}

}  // namespace
}  // namespace server_test
