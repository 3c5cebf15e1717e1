/*
 * Checks the Korean and Japanese text packs against a fixed list of keys and against whole
 * sentences put together from pack texts. The tests take a pack from LanguagePack::of(), look
 * texts up by key, and walk texts() where a rule covers a whole pack. Spaces, particles and
 * brackets inside a text matter once it is joined to names and numbers, so the join tests compare
 * complete results. The last test feeds small documents to LanguagePack::parse() and does not
 * touch the two real packs.
 */
#include "game/app/LanguagePack.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

namespace game {
namespace {

// Every key the game reads, both editions; `TEMP` only in the Japanese pack.
const std::vector<std::string> kCatalogue = {
    "INFO_INTRO_CAFEBANNER",
    "ERR_LOG_IN",
    "ERR_SIGN_2",
    "ERR_SIGN_3",
    "ERR_SIGN_4",
    "ERR_SIGN_5",
    "TALLOW_BROOK",
    "INFO_SERVER_CODE",
    "INFO_SERVER_MSG",
    "INFO_UPDATE_MSG",
    "INFO_EXIT_APP",
    "ALERT_ERR_WRONG_ACCESS",
    "ALERT_ERR_RETRY",
    "ALERT_PREPARE_UPDATE",
    "ALERT_END_EVENT",
    "CALL_CEO",
    "VOVOR",
    "NOTIFICATION_REMIND_AFTER_3_DAYS_0",
    "NOTIFICATION_REMIND_AFTER_3_DAYS_1",
    "NOTIFICATION_REMIND_AFTER_7_DAYS_0",
    "NOTIFICATION_REMIND_AFTER_7_DAYS_1",
    "NOTIFICATION_COMP_PROJ_0",
    "NOTIFICATION_COMP_PROJ_1",
    "NOTIFICATION_COMP_OFFICE_0",
    "NOTIFICATION_COMP_OFFICE_1",
    "TITLE_BEGINNERS_WING",
    "ALERT_BEGINNERS_WING_0",
    "ALERT_BEGINNERS_WING_1",
    "INTRO_SLIDE_TEXT_0",
    "INTRO_SLIDE_TEXT_1",
    "INTRO_SLIDE_TEXT_2",
    "TUTOR_0",
    "GAME_ID_EQ",
    "REPORT_INQUIRE",
    "BGM",
    "EFFECT_SOUND",
    "NOTI_OPTION",
    "MADE_BY",
    "ALERT_Q_RATEBOX_NO",
    "ALERT_Q_RATEBOX_YES",
    "ALERT_Q_RATEBOX",
    "ERR_EVENT_1",
    "ERR_EVENT_2",
    "ALERT_COMP_GET_CUBE",
    "ERR_EB_USED_CODE",
    "ERR_EB_INVALID_CODE",
    "AD_MOVIE_EXPLAIN",
    "NOT_READY_AD",
    "GET_REWARD",
    "STORE_INPUT_TITLE_EB_CODE",
    "MONEY",
    "CUBE",
    "FAME",
    "EXP",
    "TICKET",
    "REWARD",
    "STAFF_COUNT",
    "FLOOR",
    "HOUR",
    "MINUTE",
    "SECOND",
    "ALERT_NOT_ENOUGH_CUBE",
    "ALERT_NOT_ENOUGH_MONEY",
    "ALERT_NOT_ENOUGH_FAME",
    "ALERT_NOT_ENOUGH_CHIP",
    "ALERT_NOT_ENOUGH_TR_TICKET",
    "ALERT_NOT_ENOUGH_MONEY_BUY",
    "ALERT_NOT_ENOUGH_MONEY_PROJ",
    "ALERT_NOT_ENOUGH_MONEY_LOAN",
    "ALERT_NOT_ENOUGH_FAME_RECRUIT",
    "ALERT_NOT_ENOUGH_CUBE_RECRUIT",
    "ALERT_NOT_ENOUGH_TICKET_RECRUIT",
    "STORE_MONEY_EXPLAIN_0",
    "STORE_MONEY_EXPLAIN_1",
    "STORE_AVAIL_BUY_NUM",
    "STORE_CHIP_EXPLAIN_0",
    "STORE_CHIP_EXPLAIN_1",
    "STORE_CHIP_EXPLAIN_2",
    "STORE_TICKET_EXPLAIN_0",
    "STORE_TICKET_EXPLAIN_1",
    "STORE_TICKET_EXPLAIN_2",
    "STORE_TICKET_EXPLAIN_3",
    "STORE_CUBE_EXPLAIN_FREE",
    "ALERT_OVER_BUY_NUM",
    "ALERT_CHIP",
    "ALERT_TICKET",
    "ALERT_GET",
    "STORE_TOP_TITLE_MONEY",
    "STORE_TOP_TITLE_CUBE",
    "STORE_TOP_TITLE_EVENTCHIP",
    "STORE_TOP_TITLE_EVENTTICKET",
    "STORE_TOP_TITLE_ITEM",
    "STORE_MONEY_EXPLAIN_2",
    "STORE_MONEY_EXPLAIN_3",
    "STORE_MONEY_EXPLAIN_4",
    "STORE_MONEY_EXPLAIN_5",
    "STORE_MONEY_EXPLAIN_6",
    "STORE_MONEY_EXPLAIN_7",
    "STORE_MONEY_EXPLAIN_8",
    "STORE_ITEM_RENAME",
    "STORE_ITEM_SCR_BUSI",
    "STORE_ITEM_SCR_MNG",
    "STORE_ITEM_EXPLAIN_RENAME",
    "STORE_ITEM_DRAW_PREM",
    "STORE_ITEM_DRAW_NORM",
    "STORE_TOP_TITLE_RENAME",
    "INPUT_NEW_COM_NAME",
    "AVAIL_COM_NAME",
    "ERR_DUP_COM_NAME",
    "ALERT_COMP_NEW_COM_NAME_0",
    "ALERT_COMP_NEW_COM_NAME_1",
    "ALERT_COMP_NEW_COM_NAME_2",
    "REMAIN_TIME",
    "REMAIN_TIME_UPGRADE",
    "ALERT_Q_UPGRADE_OFFICE",
    "ALERT_Q_BUILD_OFFICE",
    "ALERT_Q_IMM_UPGRADE",
    "ALERT_Q_IMM_PROJECT",
    "ALERT_Q_IMM_BUILD_OFFICE",
    "ALERT_FULL_STRESS",
    "ALERT_NOT_MATCH_STAFFRANK",
    "ALERT_ALREADY_PROJ_STARTED",
    "ALERT_NOT_SETTED_STAFF",
    "ALERT_CANT_WHEN_RUN_PROJ",
    "ALERT_SET_STAFF_FIRST",
    "ALERT_CHECK_MONEY_STRESS",
    "ALERT_GET_TICKET_3_PROJ_0",
    "ALERT_GET_TICKET_3_PROJ_1",
    "UPGRADE_FLOOR_EQ",
    "MONEY_EQ",
    "PROPOSE_CONDITION",
    "PROPOSE_EXPLAIN",
    "PROPOSE_REWARD",
    "PROPOSE_EXP_TICKET_0",
    "PROPOSE_EXP_TICKET_1",
    "LOBBY",
    "PROJECT",
    "ALERT_GET_PARKINGLOT",
    "AVILITY_PROJECT",
    "RATIO_PROJ_REWARD_MONEY",
    "RATIO_REDUCE_STRESS",
    "REMAIN_TIME_REFRESH",
    "REMAIN_TIME_SPECIAL",
    "ALERT_Q_SPC_REFRESH",
    "ALERT_Q_CUBE_HIRE",
    "ALERT_Q_CUBE_EXT_TOTAL_STAFF",
    "ALERT_Q_PROMOTE_0",
    "ALERT_Q_PROMOTE_1",
    "ALERT_Q_FIRE",
    "ALERT_ALL_VACATION",
    "ALERT_ALL_VACATION_COMP",
    "ALERT_FULL_STAFF",
    "HIRE_COMPLETE",
    "TOTAL_STAFF_EQ",
    "TOTAL_STAFF_SALARY_EQ",
    "PROMOTION",
    "STAFF_SALARY",
    "STAFF_PERSONALITY",
    "STAFF_NOT_PLACED",
    "STAFF_RANK",
    "STAFF_RANK_0",
    "STAFF_RANK_1",
    "STAFF_RANK_2",
    "STAFF_RANK_3",
    "STAFF_RANK_4",
    "STAFF_RANK_5",
    "STAFF_RANK_6",
    "STAFF_CLASS_DESIGN",
    "STAFF_CLASS_CODING",
    "STAFF_CLASS_PLANNER",
    "STAFF_CLASS_MEDIA",
    "CHAR_CREATIVE",
    "CHAR_SENSITIVE",
    "CHAR_ACTIVE",
    "CHAR_SINCERE",
    "CHAR_FREINDLY",
    "STRESS_GREEN",
    "STRESS_YELLOW",
    "STRESS_RED",
    "STAFF_SPINNER_MENU_ALL",
    "RECRUIT",
    "RECRUIT_PUB",
    "RECRUIT_SCOUT",
    "RECRUIT_DESIGN",
    "RECRUIT_DEV",
    "RECRUIT_PLAN",
    "RECRUIT_MEDIA",
    "RECRUIT_TALK",
    "RECRUIT_EXPLAIN_2_4",
    "RECRUIT_EXPLAIN_2_5",
    "RECRUIT_EXPLAIN_3_5",
    "TOTAL_TICKET",
    "ALERT_VOVOR_ON_WORK",
    "ALERT_ALREADY_PURCHASED",
    "AVILITY_VOVOR",
    "AVILITY_BUSINESS",
    "ALERT_CONGRATE_BUY_VEHICLE",
    "MAIL_TITLE",
    "MAIL_SUB_TITLE",
    "QUEST_GIFT_EXP",
    "QUEST_GIFT_MONEY",
    "QUEST_GIFT_FAME",
    "QUEST",
    "QUEST_SUB_TEXT",
    "QUEST_OFFICE_TITLE",
    "QUEST_PROJ_TITLE",
    "QUEST_STAFF_TITLE",
    "QUEST_STOCK_TITLE",
    "QUEST_ETC_TITLE",
    "QUEST_OFFICE_COMP",
    "QUEST_PROJ_COMP",
    "QUEST_STAFF_COMP",
    "QUEST_STOCK_COMP",
    "QUEST_ETC_COMP",
    "BANK_INTEREST_RATE",
    "BANK_LOAN",
    "BANK_AVAIL_LOAN",
    "BANK_LOAN_DUE",
    "BANK_LOAN_PAYBACK_MONEY",
    "BANK_LOAN_REMAIN_MONEY",
    "BANK_LOAN_REMAIN_TIME",
    "BANK_LOAN_EXTRA",
    "BANK_DEPOSIT",
    "BANK_AVAIL_DEPOSIT",
    "BANK_DEPOSIT_DUE",
    "BANK_DEPOSIT_PAYBACK_MONEY",
    "BANK_DEPOSIT_REMAIN_MONEY",
    "BANK_DEPOSIT_REMAIN_TIME",
    "BANK_INVEST",
    "BANK_AVAIL_INVEST",
    "BANK_INVEST_DUE",
    "BANK_INVEST_PAYBACK_MONEY",
    "BANK_INVEST_REMAIN_MONEY",
    "BANK_INVEST_REMAIN_TIME",
    "BANK_TIME_AFTER",
    "BANK_LOAN_WITHIN",
    "ALERT_Q_CUBE_IMM_DEPOSIT",
    "ALERT_Q_CUBE_IMM_INVEST",
    "STOCK_REMAIN_NUM_TODAY",
    "STOCK_COMMISION",
    "COMPANY_STOCK_TUTOR_0",
    "ALERT_ALREADY_ALL_STOCK_SELL",
    "ALERT_ALREADY_FAVOR_STOCK",
    "ALERT_ALREADY_REMOVE_FAVOR_STOCK",
    "ALERT_BUY_STOCK_COMP",
    "ALERT_FAVOR_STOCK_ADD",
    "ALERT_FAVOR_STOCK_REMOVE",
    "ALERT_CANT_BUY_STOP_STOCK",
    "ALERT_CANT_BUY_STOCK_LIMIT",
    "ALERT_Q_SELL_SUSPENDED_COM",
    "ALERT_NOT_REMAIN_EVT_STAFF",
    "ALERT_SCOUT_LIMIT_EVT_STAFF",
    "ALERT_HIRE_EVENT_STAFF",
    "RANKLIST_TITLE_MY",
    "RANKLIST_TITLE_BESTSELL",
    "STOCK_TOP_MENU",
    "LAST_ATTEND_TERM_0",
    "LAST_ATTEND_TERM_1",
    "LAST_ATTEND_TERM_2",
    "LAST_ATTEND_TERM_3",
    "LAST_ATTEND_TERM_4",
    "COMPANY_STOCK_TUTOR_1",
    "STOCK_SIM_TITLE",
    "STOCK_SIM_SUB",
    "STOCK_SIM_EXCHANGE_TITLE",
    "CAMPUS_REMAIN_COMP_CONSTRUCT",
    "CAMPUS_REMAIN_COMP_REWARD",
    "CAMPUS_AVAIL_REWARD",
    "CAMPUS_BONUS_REWARD",
    "CAMPUS_REMOVE_COST",
    "CAMPUS_CONSTRUCT_COST",
    "CAMPUS_CONSTRUCT_NO_REQLV",
    "CAMPUS_CONSTRUCT_IMM_REQTIME",
    "ALERT_Q_REMOVE_BUILDING",
    "ALERT_Q_IMM_CONSTRUCT",
    "ALERT_Q_UPGRADE_BUILDING",
    "INFO_BUILD_REWARD_0",
    "INFO_BUILD_REWARD_1",
    "CAMPUS_GENERAL_BUILDING",
    "CAMPUS_LANDMARK",
    "CAMPUS_ETC_BUILDING",
    "CAMPUS_BTN_TITLE_CONSTRUCT",
    "TEMP",
    "WEB_VIEW_TITLE_NOTICE",
    "WEB_VIEW_TITLE_GUIDE",
    "RANGE_MARK",
    "AD_BANNER",
    "OFFER_WALL_TITLE",
    "OFFER_WALL_OFFER_0",
    "OFFER_WALL_OFFER_1",
    "OFFER_WALL_CLOSE",
    "WEB_VIEW_OPEN_OUTSIDE",
    "MAIL_EMPTY",
};

// A set makes the comparison with the catalogue independent of the order in which a pack keeps its
// texts; a key too many shows up just like one too few.
std::set<std::string> keysOf(const LanguagePack::Pack& pack) {
    std::set<std::string> keys;
    for (const auto& [key, text] : pack.texts()) keys.insert(key);
    return keys;
}

TEST(LanguagePackTest, ExactlyTheTwoEditions) {
    const auto& packs = LanguagePack::TEXT();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_TRUE(packs.contains("ko"));
    EXPECT_TRUE(packs.contains("ja"));
    EXPECT_FALSE(packs.contains("en"));
    // Compares addresses, not contents: of() has to hand out the very pack stored in TEXT(), so
    // holding a reference to it makes no copy.
    EXPECT_EQ(&LanguagePack::of("ja"), &packs.at("ja"));
    // Codes without a pack fall back to the Korean one. For "zh", which has no entry, of() returns
    // the same object as at("ko") instead of failing.
    for (std::string_view other : {"ko", "en", "zh", ""}) {
        EXPECT_EQ(&LanguagePack::of(other), &packs.at("ko")) << other;
    }
}

TEST(LanguagePackTest, BothPacksHoldTheWholeCatalogue) {
    // The set drops repeats, so the count below is of distinct keys. One key typed in place of
    // another already listed would give 292 and stop the test before the packs are compared.
    const std::set<std::string> catalogue(kCatalogue.begin(), kCatalogue.end());
    ASSERT_EQ(catalogue.size(), 293u);
    std::set<std::string> korean = catalogue;
    korean.erase("TEMP");
    EXPECT_EQ(keysOf(LanguagePack::of("ko")), korean);
    EXPECT_EQ(keysOf(LanguagePack::of("ja")), catalogue);
    EXPECT_EQ(LanguagePack::of("ja")["TEMP"], "残りの数");

    // regex_match() has to cover the whole key: runs of capitals and digits joined by single
    // underscores. STAFF_RANK_0 passes, while A__B, a trailing underscore or a small letter fails.
    const std::regex keyForm("[A-Z0-9]+(_[A-Z0-9]+)*");
    for (const std::string& key : catalogue) EXPECT_TRUE(std::regex_match(key, keyForm)) << key;
    // The comparisons above look at keys only, so a key whose text was left blank would pass them;
    // this loop catches it.
    for (const auto* pack : {&LanguagePack::of("ko"), &LanguagePack::of("ja")}) {
        for (const auto& [key, text] : pack->texts()) EXPECT_FALSE(text.empty()) << key;
    }
}

// Texts that screens also compare as identifiers must differ within a pack.
TEST(LanguagePackTest, IdentifierTextsAreDistinct) {
    const std::vector<std::vector<std::string>> groups = {
        {"CHAR_CREATIVE", "CHAR_SENSITIVE", "CHAR_ACTIVE", "CHAR_SINCERE", "CHAR_FREINDLY"},
        {"MONEY", "FAME", "EXP"},
    };
    for (std::string_view language : {"ko", "ja"}) {
        const auto& pack = LanguagePack::of(language);
        for (const auto& group : groups) {
            // Equal texts fall together in the set. If MONEY and FAME read the same, the second
            // group would leave 2 texts for 3 keys, and the message would give the language and
            // the group's first key.
            std::set<std::string> texts;
            for (const std::string& key : group) texts.insert(pack[key]);
            EXPECT_EQ(texts.size(), group.size()) << language << " " << group[0];
        }
    }
    // The join test below writes these two names as literals instead of reading VOVOR. A name
    // changed in a pack fails here and has to be changed there too.
    EXPECT_EQ(LanguagePack::of("ko")["VOVOR"], "데이비드");
    EXPECT_EQ(LanguagePack::of("ja")["VOVOR"], "デイビッド");
}

// The texts that callers build from pieces, exactly as a player reads them.
// The Japanese texts write the wave dash they mean, never the ASCII tilde.
TEST(LanguagePackTest, JapaneseRangesAndDrawnOutWordsTakeTheWaveDash) {
    const auto& ja = LanguagePack::of("ja");
    // In UTF-8 the bytes of a character outside ASCII are all above 127, so a search for the
    // single tilde byte cannot hit the inside of a Japanese character or of the wave dash.
    for (const auto& [key, text] : ja.texts())
        EXPECT_EQ(text.find('~'), std::string::npos) << key << ": " << text;
    EXPECT_EQ(ja["RECRUIT_EXPLAIN_2_4"], "★2〜★4の社員が登場");
    EXPECT_EQ(ja["ALERT_Q_RATEBOX_NO"], "NONO〜成功するのに忙しいの！");
    EXPECT_EQ(ja["RANGE_MARK"], "〜");
    // The rule holds for the Japanese pack alone: the Korean range mark stays the ASCII tilde, as
    // does the one in the Korean reminder text below.
    EXPECT_EQ(LanguagePack::of("ko")["RANGE_MARK"], "~");
}

// In the first case only CALL_CEO stands between the name and the floor number 3, so that text
// itself has to hold the leading space, the exclamation mark and the space after it. The editions
// also differ in more than wording: ALERT_Q_FIRE states a fame loss of 2 in Korean and 10 in
// Japanese, so neither text can be derived from the other.
TEST(LanguagePackTest, JoinedTextsReadExactly) {
    const auto& ko = LanguagePack::of("ko");
    const auto& ja = LanguagePack::of("ja");
    // Where a case begins with two literals, the second is wrapped in std::string, because C++
    // cannot add two character arrays.
    struct Case {
        std::string joined, expected;
    };
    // Spaces that look odd belong to the packs. The caller puts one space between CUBE and 5, yet
    // the Japanese result shows two, so the Japanese CUBE ends in a space of its own. The Japanese
    // rank title ends in a no-break space and the Japanese BANK_LOAN_EXTRA in the wide space
    // U+3000. In both editions BANK_LOAN_EXTRA also begins with "0s" and a line break, and the
    // caller closes its bracket. Trimming or evening out these texts breaks a case.
    const std::vector<Case> cases = {
        {"데이비드" + ko["CALL_CEO"] + "3" + ko["NOTIFICATION_COMP_PROJ_0"],
         "데이비드 사장님! 3층 프로젝트를 완료했어요."},
        {"デイビッド" + ja["CALL_CEO"] + "12" + ja["NOTIFICATION_COMP_OFFICE_0"],
         "デイビッド 社長！ 12階の事務所の工事が終わりました。"},
        {"데이비드" + ko["NOTIFICATION_REMIND_AFTER_3_DAYS_0"],
         "데이비드 사장님~ 직원들이 기다리고 있어요~"},
        {ko["MONEY"] + " " + "1,000" + ko["ALERT_Q_UPGRADE_OFFICE"],
         "자본 1,000을 사용해서 층 업그레이드를 할까요?"},
        {ko["CUBE"] + " " + "5" + ko["ALERT_Q_IMM_PROJECT"],
         "큐브 5개를 사용해서 이 프로젝트를 즉시 완료할까요?"},
        {ja["CUBE"] + " " + "5" + ja["ALERT_Q_IMM_PROJECT"],
         "キューブ  5個を使ってこのプロジェクトをすぐに完了させますか？"},
        {ko["MONEY"] + " " + "500" + ko["ALERT_Q_PROMOTE_0"] + "민지" + ko["ALERT_Q_PROMOTE_1"],
         "자본 500을 사용해서 민지 직원을 승진시킬까요?"},
        {"민지" + ko["ALERT_Q_FIRE"], "민지 직원을 해고할까요? \n (명성 -2)"},
        {"ユイ" + ja["ALERT_Q_FIRE"], "ユイ 社員を解雇しますか？ \n （名声－10）"},
        {"민지" + std::string("..") + ko["STAFF_RANK_3"] + ko["PROMOTION"] + "!",
         "민지..과장..승진!"},
        {"ユイ" + std::string("..") + ja["STAFF_RANK_3"] + ja["PROMOTION"] + "!",
         "ユイ..課長に昇進!"},
        {ko["ALERT_CHIP"] + "100" + ko["ALERT_GET"], "칩 100 획득!"},
        {ja["ALERT_TICKET"] + "3" + ja["ALERT_GET"], "イベントチケット 3 獲得！"},
        {ko["TICKET"] + "2" + ko["ALERT_GET"], "뽑기 티켓 2 획득!"},
        {ja["FAME"] + " " + "30" + " " + ja["GET_REWARD"] + "!", "名声 30 獲得!"},
        {"해변 도로" + std::string("  [") + ko["MONEY"] + " " + "300" + " " + ko["GET_REWARD"] +
             "]",
         "해변 도로  [자본 300 획득]"},
        {ko["ALERT_GET_TICKET_3_PROJ_0"] + "2" + ko["ALERT_GET_TICKET_3_PROJ_1"],
         "프로젝트를 완료하여 뽑기 티켓 2개를 획득했습니다. \n 뽑기 티켓은 직원 창의 "
         "직원모집에서 사용가능합니다."},
        {ko["ALERT_COMP_GET_CUBE"] + "(50)", "큐브 지급 완료!(50)"},
        {ja["ALERT_COMP_NEW_COM_NAME_0"] + "旧社" + ja["ALERT_COMP_NEW_COM_NAME_1"] + "新社" +
             ja["ALERT_COMP_NEW_COM_NAME_2"],
         "会社の名前が 旧社 から 新社 に変更されました。"},
        {"7" + ko["ALERT_ALREADY_PROJ_STARTED"], "7층에서 이미 프로젝트가 진행중입니다."},
        {"7" + ja["FLOOR"], "7階"},
        {ko["QUEST_GIFT_EXP"] + "10" + "\n" + ko["QUEST_GIFT_MONEY"] + "500" + "\n" +
             ko["QUEST_GIFT_FAME"] + "3",
         "[보상] 경험치: 10\n[보상] 자본: 500\n[보상] 명성: 3"},
        {ko["BANK_DEPOSIT_DUE"] + "1h 0m 0s" + ko["BANK_TIME_AFTER"], "만기시간: 1h 0m 0s 이후"},
        {ko["BANK_LOAN_DUE"] + "4h 0m 0s" + ko["BANK_LOAN_WITHIN"], "상환시간: 4h 0m 0s 이내"},
        {ja["BANK_LOAN_DUE"] + "4h 0m 0s" + ja["BANK_LOAN_WITHIN"], "返済時間: 4h 0m 0s 以内"},
        {ko["BANK_LOAN_REMAIN_TIME"] + "--h --m --s", "남은 상환시간: --h --m --s"},
        {ja["CAMPUS_REMAIN_COMP_REWARD"] + ": " + "5m 0s", "報酬までの残り時間: 5m 0s"},
        {ko["BANK_LOAN_EXTRA"] + "10" + "%)", "0s\n (추가이자: 회사 모든 수익의 10%)"},
        {ja["BANK_LOAN_EXTRA"] + "10" + "%)", "0s\n （追加の利子：会社の全ての収益の\u300010%)"},
        {ko["GAME_ID_EQ"] + "tester", "게임 ID: tester"},
        {ko["RANKLIST_TITLE_MY"] + "7", "내순위  7"},
        {ja["RANKLIST_TITLE_MY"] + "7", "あなたの順位 \u00a07"},
        {ko["TOTAL_STAFF_EQ"] + "12" + "/" + "20", "보유 직원: 12/20"},
        {ja["STOCK_COMMISION"] + ":" + "5" + "%", "手数料:5%"},
        {ko["AVILITY_VOVOR"] + " +" + "3", "사장능력치 +3"},
        {ko["TITLE_BEGINNERS_WING"] + "  : ", "초보자의 날개  : "},
        {"(" + ko["CAMPUS_REMOVE_COST"] + " : " + "1,000" + ")", "(제거비용 : 1,000)"},
        {"  ( " + ja["CAMPUS_BONUS_REWARD"] + " : " + "20" + "% )", "  ( ボーナス : 20% )"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.joined, c.expected);
}

TEST(LanguagePackTest, EventProposalJoin) {
    const auto& ko = LanguagePack::of("ko");
    std::string text = ko["PROPOSE_CONDITION"] + " \n";
    const char* const ranks[] = {"STAFF_RANK_1", "STAFF_RANK_2", "STAFF_RANK_3", "STAFF_RANK_4",
                                 "STAFF_RANK_5"};
    // counts[i] belongs to ranks[i], so both arrays have to keep the length used as the loop
    // bound.
    const int counts[] = {0, 2, 0, 0, 0};
    // Ranks with a count of 0 are written too. The comma goes before each entry but the first, so
    // the line starts with 주임0명, goes on with 대리2명 and ends without a comma.
    for (int i = 0; i < 5; ++i) {
        if (i > 0) text += ", ";
        text += ko[ranks[i]] + std::to_string(counts[i]) + ko["STAFF_COUNT"];
    }
    // MONEY_EQ brings its own colon and the space after it. The minus sign of the cost is added
    // here, which lets the reward further down use the same key without a sign.
    text += " \n" + ko["MONEY_EQ"] + "-" + "1,000" + "\n\n";
    text += ko["PROPOSE_EXPLAIN"] + " \n" + "급한 의뢰" + "\n\n";
    text += ko["PROPOSE_REWARD"] + " \n";
    // PROPOSE_EXP_TICKET_0 follows the amount directly, so it has to begin with the space before
    // its bracket. PROPOSE_EXP_TICKET_1 is not its continuation but the closing question after a
    // blank line.
    text += ko["MONEY_EQ"] + "5,000" + ko["PROPOSE_EXP_TICKET_0"] + " \n\n";
    text += ko["PROPOSE_EXP_TICKET_1"];
    EXPECT_EQ(text,
              "[조건] \n주임0명, 대리2명, 과장0명, 부장0명, 부사장0명 \n자본: -1,000\n\n[설명] \n"
              "급한 의뢰\n\n[보상] \n자본: 5,000 (* 일정 확률로 뽑기 티켓 획득) \n\n"
              "이 프로젝트를 진행하시겠습니까?");
}

TEST(LanguagePackTest, SplitAndMissingKeys) {
    for (std::string_view language : {"ko", "ja"}) {
        const std::string& names = LanguagePack::of(language)["COMPANY_STOCK_TUTOR_0"];
        // The text has to hold exactly two slashes. With none, first is npos and first + 1 wraps
        // to 0, so the second search also finds nothing and the assertion stops the test before
        // the text is cut.
        const size_t first = names.find('/');
        const size_t second = names.find('/', first + 1);
        ASSERT_NE(second, std::string::npos);
        EXPECT_EQ(names.find('/', second + 1), std::string::npos);
        const std::string a = names.substr(0, first);
        // The three pieces have to be the same text, as in x/x/x; rebuilding the whole from the
        // first piece checks the other two at once.
        EXPECT_EQ(names, a + "/" + a + "/" + a);
        EXPECT_EQ(LanguagePack::of(language)["NO_SUCH_KEY"], "");
    }
    // A lookup stays within its own pack: TEMP has a Japanese text, but reading it from the Korean
    // pack must not fall through to that one. has() tells whether a key is there.
    EXPECT_FALSE(LanguagePack::of("ko").has("TEMP"));
    EXPECT_EQ(LanguagePack::of("ko")["TEMP"], "");
}

TEST(LanguagePackTest, BrokenPackFilesGiveWhatCanBeRead) {
    // A document with an unclosed brace is dropped as a whole, and even the complete entry A
    // before the break is not kept. A list is valid JSON but has no keys, so it gives a pack
    // without texts as well. Neither makes parse() throw.
    EXPECT_TRUE(LanguagePack::parse("{\"A\": \"x\"", "broken").texts().empty());
    EXPECT_TRUE(LanguagePack::parse("[\"A\"]", "list").texts().empty());
    EXPECT_TRUE(LanguagePack::parse("", "empty").texts().empty());
    // Inside a valid object each entry is judged alone: the number B and the null C are left out,
    // which leaves A and D. The raw string keeps the backslash of D for the JSON parser to decode,
    // while in the check on D below the compiler decodes it.
    const LanguagePack::Pack mixed =
        LanguagePack::parse(R"({"A": "x", "B": 3, "C": null, "D": "\u00a0"})", "mixed");
    EXPECT_EQ(mixed.texts().size(), 2u);
    EXPECT_EQ(mixed["A"], "x");
    EXPECT_EQ(mixed["D"], "\u00a0");
    EXPECT_FALSE(mixed.has("B"));
}

}  // namespace
}  // namespace game
