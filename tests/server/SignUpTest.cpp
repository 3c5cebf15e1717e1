// Sign-up and sign-in over HTTP: every result code and the rules the server checks itself.
#include <set>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using SignUp = ServerHarness;

// The literal numbers "1" and "2" hold only while nothing in the test makes an account before
// these two calls.
TEST_F(SignUp, NewAccountGetsNumberAndKey) {
    const Fields a = signUp("alice", "secret", "Acme", "Alice");
    EXPECT_EQ(a.at("success"), "1");
    EXPECT_EQ(a.at("gamer_idx"), "1");
    EXPECT_FALSE(a.at("randomKey").empty());
    EXPECT_EQ(signUp("bob", "secret", "Bobco", "Bob").at("gamer_idx"), "2");
}

// One refused sign-up: the four fields as sent and the expected "success" code, with `what` as the
// label of a failure. Each row breaks a single rule, so the code it gets does not depend on which
// check the server runs first.
struct SignUpCase {
    const char* what;
    const char* id;
    const char* password;
    const char* company;
    const char* ceo;
    const char* code;
};

TEST_F(SignUp, AnswersEveryRefusalCode) {
    // The last two rows of the table collide with this account, so it has to exist before the
    // loop. One reuses its id with a new company, the other its company with a new id.
    ASSERT_EQ(signUp("taken", "pw", "TakenCo", "Boss").at("success"), "1");
    const SignUpCase cases[] = {
        {"empty id", "", "pw", "Co1", "Ceo", "2"},
        {"empty password", "fresh1", "", "Co1", "Ceo", "2"},
        {"empty company", "fresh1", "pw", "", "Ceo", "2"},
        {"empty CEO", "fresh1", "pw", "Co1", "", "2"},
        {"id with a symbol", "fresh-1", "pw", "Co1", "Ceo", "3"},
        {"id of 21 characters", "abcdefghijabcdefghijk", "pw", "Co1", "Ceo", "3"},
        {"password of 21 characters", "fresh1", "abcdefghijabcdefghijk", "Co1", "Ceo", "3"},
        {"company of 17 characters", "fresh1", "pw", "ABCDEFGHIJKLMNOPQ", "Ceo", "3"},
        {"CEO with a space", "fresh1", "pw", "Co1", "Big Boss", "3"},
        {"company that is not UTF-8", "fresh1", "pw", "Co\xff", "Ceo", "3"},
        {"id taken", "taken", "pw", "OtherCo", "Ceo", "4"},
        {"company taken", "fresh1", "pw", "TakenCo", "Ceo", "5"},
    };
    // Most rows share the id "fresh1". That works only because a refusal stores nothing: had one
    // row made the account, the later rows would meet a taken id and the sign-in after the loop
    // would not answer "3".
    for (const auto& c : cases)
        EXPECT_EQ(signUp(c.id, c.password, c.company, c.ceo).at("success"), c.code) << c.what;
    // None of the refusals made an account.
    EXPECT_EQ(signIn("fresh1", "pw").at("success"), "3");
}

TEST_F(SignUp, NamesThatCouldBreakAListOrAQueryAreRefused) {
    const char* names[] = {"O'Brien",         "Say\"Hi\"", "a/b", "a,b",
                           "x';DROP TABLE--", "a&b=c",     "50%", "semi;colon"};
    for (const char* name : names) {
        // The bad name goes first into the company and then into the CEO field while the other
        // three fields stay valid, so "3" can come only from the name under test. The id and
        // "Company" must still be free afterwards for the accepted sign-up that ends the test.
        EXPECT_EQ(signUp("user1", "pw", name, "Ceo").at("success"), "3") << name;
        EXPECT_EQ(signUp("user1", "pw", "Company", name).at("success"), "3") << name;
    }
    EXPECT_EQ(signUp("x' OR '1'='1", "pw", "Company", "Ceo").at("success"), "3");
    // The database is whole and takes the next account.
    EXPECT_EQ(signUp("user1", "pw", "Company", "Ceo").at("success"), "1");
}

TEST_F(SignUp, NamesOfEveryAllowedScriptComeBackUnchanged) {
    // Eleven characters, inside the limit of sixteen, that mix Hangul, an ideograph, Latin
    // letters, a digit and all five permitted symbols. The CEO name below is three hiragana and
    // two katakana.
    const std::string company = "\xED\x83\x9C\xEC\x96\x91(\xE6\xA0\xAA)-A.b_9";  // 태양(株)-A.b_9
    const std::string ceo = "\xE3\x81\x95\xE3\x81\x8F\xE3\x82\x89\xE3\x82\xBF\xE3\x83\xAD";
    // The password holds a space, a slash, a comma and both quotes, which a name may not contain
    // but a password may.
    const Fields a = signUp("intl", "p@ss w/rd,'\"", company, ceo);
    ASSERT_EQ(a.at("success"), "1");
    const Login login{"intl", "p@ss w/rd,'\"", a.at("randomKey"), a.at("gamer_idx")};
    const Fields state = signedCall("load", login);
    EXPECT_EQ(state.at("companyName"), company);
    EXPECT_EQ(state.at("ceoName"), ceo);
}

TEST_F(SignUp, NamesAreOneNameHoweverTheirKanaAreTyped) {
    const std::string ga = "\xE3\x81\x8C";                     // が
    const std::string kaAndMark = "\xE3\x81\x8B\xE3\x82\x99";  // か and the joining sound mark
    // Two code points are typed for one letter: U+304B followed by U+3099 composes to U+304C. The
    // load below must return the single code point in both names.
    const Fields a = signUp("typed1", "pw", kaAndMark + "Co", kaAndMark);
    ASSERT_EQ(a.at("success"), "1");
    const Fields state = signedCall("load", {"typed1", "pw", a.at("randomKey"), a.at("gamer_idx")});
    EXPECT_EQ(state.at("companyName"), ga + "Co") << "kept composed";
    EXPECT_EQ(state.at("ceoName"), ga);
    // Both spellings now meet the stored composed name. The ids are new each time, so the answer
    // is "5" for the company and not "4" for the id.
    EXPECT_EQ(signUp("typed2", "pw", ga + "Co", "Ceo").at("success"), "5");
    EXPECT_EQ(signUp("typed3", "pw", kaAndMark + "Co", "Ceo").at("success"), "5");

    // The check is asked from a different account, so the name it collides with is not the asker's
    // own.
    const Login other = newAccount("renamer");
    for (const std::string& name : {ga + "Co", kaAndMark + "Co"})
        EXPECT_EQ(signedCall("company_name_check", other, {{"company_name", name}}).at("success"),
                  "5");
}

TEST_F(SignUp, InvisibleAndUndrawableNamesAreRefused) {
    // The second entry puts the filler after a valid letter, so a check of the first character
    // alone would let it through.
    for (const char* name : {"\xE3\x85\xA4",     // the Hangul filler
                             "A\xE3\x85\xA4",    // and after a letter
                             "\xEA\x80\x80",     // a Yi syllable
                             "\xE2\x80\x8B",     // a zero-width space
                             "\xEF\xBE\xA0"}) {  // the half-width Hangul filler
        // The id "ghost" and the company "GhostCo" stay free through the whole loop, because no
        // attempt is stored.
        EXPECT_EQ(signUp("ghost", "pw", name, "Ceo").at("success"), "3");
        EXPECT_EQ(signUp("ghost", "pw", "GhostCo", name).at("success"), "3");
    }
}

TEST_F(SignUp, EditionsKeepTheirOwnAccounts) {
    ASSERT_EQ(signUp("same", "pw", "SameCo", "Ceo", "ko").at("success"), "1");
    // The same id and the same company are accepted at once in the other edition, so both
    // uniqueness checks look inside one edition.
    EXPECT_EQ(signUp("same", "pw", "SameCo", "Ceo", "ja").at("success"), "1");
    // The Japanese edition now has its own "same". The company is new here, which leaves the id as
    // the only possible clash.
    EXPECT_EQ(signUp("same", "pw", "OtherCo", "Ceo", "ja").at("success"), "4");
    EXPECT_EQ(signIn("only", "pw", "ja").at("success"), "3");
}

using SignIn = ServerHarness;

TEST_F(SignIn, AnswersEveryCode) {
    const Fields made = signUp("carol", "right", "CarolCo", "Carol");
    const Fields ok = signIn("carol", "right");
    EXPECT_EQ(ok.at("success"), "1");
    EXPECT_EQ(ok.at("gamer_idx"), made.at("gamer_idx"));

    // A wrong password and an unknown id get the same code, so the answer does not tell whether
    // the id exists. The codes are not those of sign-up: there "3" means a malformed field, while
    // here that is "4", as the id with a quote shows.
    EXPECT_EQ(signIn("carol", "wrong").at("success"), "3");
    EXPECT_EQ(signIn("nobody", "right").at("success"), "3");
    EXPECT_EQ(signIn("", "right").at("success"), "2");
    EXPECT_EQ(signIn("carol", "").at("success"), "2");
    EXPECT_EQ(signIn("carol'--", "right").at("success"), "4");
    // A refusal carries no key and no account number.
    EXPECT_EQ(signIn("carol", "wrong").count("randomKey"), 0u);
}

// 4444 is the randomKey that signed calls answer when the key or account number does not match, so
// a real key of that value would read as a refusal.
TEST_F(SignIn, KeysAreFreshAndNeverZeroOr4444) {
    signUp("dave", "pw", "DaveCo", "Dave");
    std::set<std::string> keys;
    for (int i = 0; i < 40; ++i) {
        const std::string key = signIn("dave", "pw").at("randomKey");
        // stoll also requires the key to be a decimal number that fits 64 bits; anything else
        // throws and fails the test.
        EXPECT_NE(std::stoll(key), 0);
        EXPECT_NE(std::stoll(key), 4444);
        keys.insert(key);
    }
    // The set drops duplicates, so forty entries after forty sign-ins mean that no key came twice.
    EXPECT_EQ(keys.size(), 40u);
}

TEST_F(SignUp, ALookalikeOfATakenCompanyNameIsTaken) {
    // `taken` is registered first, then `lookalike` is tried by a second account and by the rename
    // check.
    struct Pair {
        const char* what;
        const char* taken;
        const char* lookalike;
    };
    // Compared case-folded and in compatibility form: a digraph is the letters it joins, a
    // compatibility ideograph the ideograph it stands for.
    const Pair pairs[] = {
        {"another case", "Victim", "victim"},
        {"all capitals", "Brook", "BROOK"},
        {"the katakana digraph", "\u30b3\u30c8\u5546\u4e8b", "\u30ff\u5546\u4e8b"},
        {"the hiragana digraph", "\u3088\u308a\u5c4b", "\u309f\u5c4b"},
        {"a compatibility ideograph", "\u8c48\u5546\u4f1a", "\uf900\u5546\u4f1a"},
    };
    int n = 0;
    // Folding can change a name's length: U+30FF stands for two katakana, so the three characters
    // of that lookalike equal the four of the taken name.
    for (const Pair& p : pairs) {
        // Numbered ids keep the pairs apart, since a repeated id would answer "4" before the
        // company name was shown to clash. The CEO "Boss" repeats freely, as CEO names need not be
        // unique.
        const std::string first = "first" + std::to_string(n),
                          second = "second" + std::to_string(n);
        ++n;
        ASSERT_EQ(signUp(first, "pw", p.taken, "Boss").at("success"), "1") << p.what;
        EXPECT_EQ(signUp(second, "pw", p.lookalike, "Boss").at("success"), "5") << p.what;
        // The rename popup's check and the rename judge alike.
        const Login other = newAccount("renamer" + std::to_string(n));
        EXPECT_EQ(
            signedCall("company_name_check", other, {{"company_name", p.lookalike}}).at("success"),
            "5")
            << p.what;
    }
    // Names that only look alike to a person, not to Unicode, stay apart.
    ASSERT_EQ(signUp("third", "pw", "Rock", "Boss").at("success"), "1");
    // "Rocks" begins with the whole of "Rock", so the comparison has to cover the full folded name
    // and not a prefix.
    EXPECT_EQ(signUp("fourth", "pw", "Rocks", "Boss").at("success"), "1");
}

}  // namespace
}  // namespace server_test
