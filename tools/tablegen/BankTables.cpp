// The bank's products: a loan and a deposit for each of 100 levels and 40 investments, each
// product's money, rate and term, and what it pays back.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

// The bankers' names, taken in turn by level.
const std::array<Text, 23> loanTitles{{
    {"アオバキャピタル", "푸른잎캐피탈"},
    {"ミナトキャピタル", "항구캐피탈"},
    {"ヒカリキャピタル", "빛고을캐피탈"},
    {"サクラダキャピタル", "벚꽃캐피탈"},
    {"ホシノキャピタル", "별빛캐피탈"},
    {"カエデキャピタル", "단풍캐피탈"},
    {"ツバサキャピタル", "날개캐피탈"},
    {"青葉信託銀行", "푸른잎신탁은행"},
    {"港町信託銀行", "항구신탁은행"},
    {"光が丘信託銀行", "빛언덕신탁은행"},
    {"若草信託銀行", "새싹신탁은행"},
    {"白樺信託銀行", "자작나무신탁은행"},
    {"東雲信託銀行", "새벽신탁은행"},
    {"星川信託銀行", "별내신탁은행"},
    {"鈴谷銀行", "방울은행"},
    {"川辺信用金庫", "냇가신용협동조합"},
    {"森山信用組合", "숲속새마을금고"},
    {"丸山ファイナンス株式会社", "둥근산파이낸스주식회사"},
    {"ひまわりローンサービス", "해바라기론서비스"},
    {"こだまローンサービス", "메아리론서비스"},
    {"マネタ", "머니토"},
    {"T&Kキャッシュ", "T&K캐시"},
    {"キャッシュ丸", "캐시왕"},
}};

// writeProducts picks a name with the row index modulo 21, so deposits 1, 22, 43, 64 and 85 share
// the first one. Adding or removing a name changes which name the later deposits get.
const std::array<Text, 21> depositTitles{{
    {"山吹銀行", "산수유은행"},         {"茜台銀行", "꼭두서니은행"},
    {"水無月銀行", "물안개은행"},       {"桐ヶ丘銀行", "오동나무은행"},
    {"藤見銀行", "등나무은행"},         {"鷹野銀行", "매골은행"},
    {"琥珀銀行", "호박돌은행"},         {"柊野銀行", "호랑가시은행"},
    {"夕凪銀行", "저녁바다은행"},       {"若葉台銀行", "새잎마을은행"},
    {"白鷺銀行", "백로은행"},           {"菜の花銀行", "유채꽃은행"},
    {"銀杏通り銀行", "은행나무길은행"}, {"月見里銀行", "달맞이은행"},
    {"青嵐銀行", "푸른바람은행"},       {"千鳥銀行", "물떼새은행"},
    {"小春日和銀行", "봄볕은행"},       {"桜川第一銀行", "벚내제일은행"},
    {"雪見坂銀行", "눈꽃언덕은행"},     {"蛍町銀行", "반딧불은행"},
    {"虹ヶ浜銀行", "무지개해변은행"},
}};

// With 35 names for 40 investments, numbers 36 to 40 take the first five again. The rates repeat
// after 21 instead, so number 36 has the name of number 1 but pays 28 % where that one pays 25 %.
const std::array<Text, 35> investTitles{{
    {"ひよこ成長ファンド", "병아리성장펀드"},
    {"こつこつ積立ファンド", "차곡차곡적립펀드"},
    {"安心債券ファンド", "안심채권펀드"},
    {"地方応援ファンド", "지역응원펀드"},
    {"新興企業ファンド", "신생기업펀드"},
    {"環境技術ファンド", "환경기술펀드"},
    {"海外株式ファンド", "해외주식펀드"},
    {"不動産投資ファンド", "부동산투자펀드"},
    {"資源開発ファンド", "자원개발펀드"},
    {"医療革新ファンド", "의료혁신펀드"},
    {"宇宙開発ファンド", "우주개발펀드"},
    {"人工知能ファンド", "인공지능펀드"},
    {"世界分散ファンド", "세계분산펀드"},
    {"未来都市ファンド", "미래도시펀드"},
    {"田舎の土地50坪", "시골 땅 50평"},
    {"田舎の土地200坪", "시골 땅 200평"},
    {"郊外のワンルーム", "교외의 원룸"},
    {"駅前のワンルーム", "역 앞의 원룸"},
    {"郊外の分譲マンション", "교외의 아파트"},
    {"海が見えるマンション", "바다가 보이는 아파트"},
    {"街角の小さなカフェ", "골목의 작은 카페"},
    {"駅前の人気カフェ", "역 앞의 인기 카페"},
    {"都心の土地100坪", "도심의 땅 100평"},
    {"都心の土地500坪", "도심의 땅 500평"},
    {"海外リゾートの土地", "해외 휴양지의 땅"},
    {"南の島のプライベートビーチ", "남쪽 섬의 전용 해변"},
    {"五階建ての雑居ビル", "5층짜리 상가 건물"},
    {"十階建てのオフィスビル", "10층짜리 사무용 빌딩"},
    {"駅前の商業ビル", "역 앞의 상업 빌딩"},
    {"二十階建てのタワー", "20층짜리 타워"},
    {"湾岸の高層マンション", "바닷가 고층 아파트"},
    {"三十階建てのオフィスビル", "30층짜리 사무용 빌딩"},
    {"五十階建ての複合ビル", "50층짜리 복합 빌딩"},
    {"七十階建ての超高層ビル", "70층짜리 초고층 빌딩"},
    {"百階建ての超高層ビル", "100층짜리 초고층 빌딩"},
}};

// The step tables for hours and rates end at this level. A higher count would still run, but
// byLevel would give each further level the values of the last step.
constexpr int levels = 100;

// Loan money that no growth step gives.
const std::map<int, int64_t> loanSetMoney{
    {4, 850},     {8, 1700},    {11, 2900},   {12, 3500},   {20, 14800},   {27, 52000},
    {31, 101000}, {32, 122000}, {39, 435000}, {40, 521000}, {48, 2240000}, {85, 1894000000},
};

// The unit grows with the amounts, so that larger sums stay round. It is also why money is a
// multiple of 100 at every level except 4, whose 850 comes from the set table.
int64_t loanUnit(int level) {
    if (level <= 23) return 100;
    if (level <= 51) return 1000;
    if (level <= 68) return 10000;
    if (level <= 81) return 100000;
    return 1000000;
}

// Levels 1 to `count`: each 1.2 times the one before, cut down to the level's unit.
std::vector<int64_t> loanMoney(int count) {
    // The list starts with level 1, so level n sits at index n - 1. Callers rely on that shift.
    std::vector<int64_t> money{500};
    for (int level = 2; level <= count; ++level) {
        const auto set = loanSetMoney.find(level);
        if (set != loanSetMoney.end()) {
            // A set amount also becomes the base for the next level: 850 at level 4 gives 850 * 12
            // / 10 = 1020, cut to 1000 at level 5. Changing one therefore moves the levels after
            // it, up to the next set amount.
            money.push_back(set->second);
        } else {
            const int64_t unit = loanUnit(level);
            // The order matters in whole numbers: 12 / 10 on its own would be 1 and stop the
            // growth. Dividing by the unit and multiplying back drops the remainder, so level 3
            // goes from 600 to 720 and then 700.
            money.push_back(money.back() * 12 / 10 / unit * unit);
        }
    }
    return money;
}

constexpr std::array<int, 20> loanRateDeck{3,  4,  6,  9,  12, 13, 15, 17, 19, 20,
                                           21, 22, 24, 25, 27, 29, 33, 35, 36, 39};
// These levels skip the deck and its fit test, so a rate put here must itself give a whole
// payback; writeProducts stops the run if it does not. The same rate can still be dealt to other
// levels.
const std::map<int, int> loanFixedRates{{1, 3}, {6, 39}, {7, 29}, {8, 4}, {39, 17}, {54, 17}};

// A small linear congruential draw, the same on every machine, that shuffles the rate deck.
class DeckDraw {
public:
    explicit DeckDraw(uint64_t seed) : state_(seed) {}

    uint64_t below(uint64_t n) {
        // Unsigned arithmetic wraps modulo 2^64, which this kind of generator depends on. The
        // result uses the high bits because the low bits of such a state repeat after short
        // cycles. `n` must not be zero.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return (state_ >> 33) % n;
    }

private:
    uint64_t state_;
};

// 39 % stays the rate of level 6 alone; the others come from shuffled decks of the rest, so
// that every rate is used. Money times rate is a multiple of 100, so the payback is whole.
std::vector<int> loanRates(const std::vector<int64_t>& money) {
    DeckDraw draw(20261227);
    std::vector<int> deck;
    // Index 0 is left unused so that a level can serve as its own index; the return statement
    // drops it again.
    std::vector<int> rates(levels + 1);
    for (int level = 1; level <= 60; ++level) {
        const auto fixed = loanFixedRates.find(level);
        if (fixed != loanFixedRates.end()) {
            rates[level] = fixed->second;
            continue;
        }
        if (deck.empty()) {
            for (int rate : loanRateDeck)
                if (rate != 39) deck.push_back(rate);
            // Fisher-Yates from the back: card i swaps with one of 0 to i, itself included, hence
            // the i + 1. Each refill goes on from the same generator state, so the decks are
            // shuffled differently while the run stays repeatable.
            for (size_t i = deck.size() - 1; i > 0; --i)
                std::swap(deck[i], deck[draw.below(i + 1)]);
        }
        // Takes the first card that gives a whole payback; the cards passed over stay for later
        // levels. Only level 4 can refuse one: 850 * 3 = 2550 leaves a fraction, while 850 * 4 =
        // 3400 gives 34.
        size_t pick = 0;
        while (pick < deck.size() && money[level - 1] * deck[pick] % 100 != 0) ++pick;
        if (pick == deck.size()) {
            std::cerr << "tablegen: no loan rate fits level " << level << "\n";
            std::exit(1);
        }
        rates[level] = deck[pick];
        deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Levels 61 to 83 repeat 38 to 60, and from 84 on the source is itself a copy: 100 reads 77,
    // which read 54, giving 17 %. The loop must run upwards for this.
    for (int level = 61; level <= levels; ++level) rates[level] = rates[level - 23];
    return {rates.begin() + 1, rates.end()};
}

// The value of the first step whose last level is at or above `level`.
template <size_t N>
int byLevel(const std::array<std::pair<int, int>, N>& steps, int level) {
    // The steps must be in rising order of their last level, since the first match wins. In
    // loanHours, level 7 stops at {7, 8} and level 8 goes on to {12, 12}. A level beyond the table
    // gets the last value.
    for (const auto& [last, value] : steps)
        if (level <= last) return value;
    return steps.back().second;
}

constexpr std::array<std::pair<int, int>, 13> loanHours{{{3, 4},
                                                         {7, 8},
                                                         {12, 12},
                                                         {18, 16},
                                                         {25, 20},
                                                         {33, 24},
                                                         {42, 28},
                                                         {52, 32},
                                                         {60, 36},
                                                         {70, 48},
                                                         {80, 72},
                                                         {90, 96},
                                                         {100, 120}}};

constexpr std::array<std::pair<int, int>, 12> depositRates{{{5, 2},
                                                            {10, 3},
                                                            {15, 4},
                                                            {25, 5},
                                                            {35, 6},
                                                            {45, 7},
                                                            {54, 8},
                                                            {65, 9},
                                                            {75, 10},
                                                            {85, 11},
                                                            {95, 12},
                                                            {100, 13}}};

constexpr std::array<int, 21> investRates{25, 22, 30, 28, 20, 25, 20, 32, 18, 28, 20,
                                          18, 25, 30, 28, 15, 22, 32, 19, 18, 20};

// Money doubles every two levels, with a step of one and a half in between: 5000, 7500, 10000,
// 15000. Level 40 reaches 7500 * 2^19 = 3,932,160,000, which is past 32 bits, so the power is
// taken in 64 bits.
int64_t investMoney(int level) {
    const int k = (level - 1) / 2;
    return ((level - 1) % 2 ? 7500 : 5000) * (int64_t{1} << k);
}

// Starts at 24 hours and adds 4 hours a level up to 60 hours at level 10, then 8 hours a level.
// The constant 216000 is the level 10 value, so both must change together.
int investTime(int level) {
    if (level <= 10) return 86400 + 14400 * (level - 1);
    return 216000 + 28800 * (level - 10);
}

struct Product {
    int64_t money;
    int rate;
    int time;
};

template <size_t N>
void writeProducts(const std::filesystem::path& dataDir, Edition edition, std::string_view name,
                   const std::vector<Product>& products, const std::array<Text, N>& titles,
                   std::string_view rootAttributes) {
    TableWriter table(dataDir, folderOf(edition), name, rootAttributes);
    for (size_t n = 0; n < products.size(); ++n) {
        const Product& p = products[n];
        // Checked before the row is written because the result column divides by 100 and would
        // silently drop a fraction. Deposit 3 passes with 850 * 2 = 1700 and pays back 850 * 102 /
        // 100 = 867.
        if (p.money * p.rate % 100 != 0) {
            std::cerr << "tablegen: " << name << " level " << n + 1 << " pays back a fraction\n";
            std::exit(1);
        }
        table.row("product", {{"order", std::to_string(n + 1)},
                              {"title", titles[n % N].in(edition)},
                              {"money", std::to_string(p.money)},
                              {"rate", std::to_string(p.rate)},
                              {"requiredTime", std::to_string(p.time)},
                              {"result", std::to_string(p.money * (100 + p.rate) / 100)}});
    }
}

constexpr std::string_view xsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

}  // namespace

void writeBankTables(const std::filesystem::path& dataDir, Edition edition) {
    const std::vector<int64_t> money = loanMoney(levels + 1);
    const std::vector<int> rates = loanRates(money);
    std::vector<Product> loans, deposits, invests;
    for (int n = 1; n <= levels; ++n)
        loans.push_back({money[n - 1], rates[n - 1], byLevel(loanHours, n) * 3600});
    // A deposit holds the next level's loan money; the last one 1.2 times the top loan.
    for (int n = 1; n <= levels; ++n) {
        // The list counts from 0, so money[n] is the loan of level n + 1, while the loans above
        // read money[n - 1]. The last deposit is not cut down to a unit.
        const int64_t held = n < levels ? money[n] : money[levels - 1] * 12 / 10;
        deposits.push_back({held, byLevel(depositRates, n), 2880 + 720 * n});
    }
    // The rate index wraps after 21, so investment 22 starts the rates over while its money and
    // time keep climbing.
    for (int n = 1; n <= 40; ++n)
        invests.push_back(
            {investMoney(n), investRates[(n - 1) % investRates.size()], investTime(n)});
    writeProducts(dataDir, edition, "loanXML", loans, loanTitles, "");
    writeProducts(dataDir, edition, "depositXML", deposits, depositTitles, xsi);
    writeProducts(dataDir, edition, "investXML", invests, investTitles, xsi);
}

}  // namespace tablegen
