// The campus catalogue: buildings that pay fame, experience or money, landmarks that pay
// sightseeing money, decorations that pay nothing, and the old houses of a new campus.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

// Chooses only the wording in earningDescription. What a building really pays is the text in
// `rewards`, so the two must be kept in agreement by hand.
enum class Pays { fame, exp, money };

// Building time grows with the level asked for: 1,800 s a level up to 20, then a little more
// for every five levels.
int buildTime(int level) {
    // Level 0 needs its own case, as the formula below would give no building time at all.
    if (level == 0) return 3600;
    int time = 1800 * std::min(level, 20);
    // The added 4 rounds the band up: levels 21 to 25 add 2,400 s each and 26 to 30 add 3,000 s.
    // Level 22 takes 36,000 + 2 * 2,400 = 40,800 s, and level 26 takes 36,000 + 12,000 + 3,000 =
    // 51,000 s.
    for (int l = 21; l <= level; ++l) time += 1800 + 600 * ((l - 20 + 4) / 5);
    return time;
}

// The currency is part of the price text itself: 990 becomes "money990", and 27 cubes become
// "cube27".
std::string money(long long amount) {
    return "money" + std::to_string(amount);
}
std::string cube(int amount) {
    return "cube" + std::to_string(amount);
}

// The vectors run in parallel: entry i of each describes the building with btype firstBtype + i.
// Levels, prices, rewards, terms and names must have equal lengths, because the writer loops over
// `levels` and indexes the others unchecked. `moneyValues` is filled only for cube-priced groups
// and stays empty otherwise.
struct Group {
    int firstBtype;
    Pays pays;
    bool cubePriced;
    std::vector<int> levels;
    std::vector<long long> prices;  // money, or cubes
    std::vector<long long> moneyValues;
    std::vector<std::string> rewards;
    std::vector<int> terms;
    std::vector<Text> names;
};

// Rows come out in this order, with the landmark groups last so that they follow their own note.
// Within 101 to 140 and within 201 to 220 each group starts where the one before ends, so one more
// entry in a group would repeat the next group's first btype unless the later groups move too.
std::vector<Group> earningGroups() {
    using R = std::vector<std::string>;
    // Rewards are finished texts that the writer passes on unchanged. Those of btypes 136 to 140
    // hold three amounts joined by commas in one string.
    return {
        {101,
         Pays::fame,
         false,
         {0, 14, 19, 30, 39},
         {52000, 4800000, 18500000, 96000000, 309900000},
         {},
         R{"fame18", "fame21", "fame24", "fame27", "fame30"},
         {7200, 7200, 10800, 10800, 14400},
         {{"町の掲示塔", "마을 게시탑"},
          {"記念ホール", "기념 홀"},
          {"美術館", "미술관"},
          {"放送センター", "방송 센터"},
          {"名誉の殿堂", "명예의 전당"}}},
        {106,
         Pays::exp,
         false,
         {0, 22, 26, 28, 31, 33, 37, 40, 43, 45},
         {52000, 22400000, 41000000, 58600000, 96500000, 142000000, 268000000, 452000000, 785000000,
          1372600000},
         {},
         R{"exp20", "exp48", "exp62", "exp70", "exp84", "exp96", "exp118", "exp138", "exp162",
           "exp192"},
         {7200, 7200, 10800, 10800, 10800, 10800, 14400, 14400, 14400, 14400},
         {{"小さな図書室", "작은 도서실"},
          {"研修センター", "연수 센터"},
          {"研究所", "연구소"},
          {"専門学校", "전문학교"},
          {"科学館", "과학관"},
          {"大学講堂", "대학 강당"},
          {"天文台", "천문대"},
          {"先端技術研究所", "첨단 기술 연구소"},
          {"国際会議場", "국제 회의장"},
          {"未来科学タワー", "미래 과학 타워"}}},
        {116,
         Pays::exp,
         true,
         {0, 21, 24, 34, 41},
         {51, 27, 33, 60, 101},
         {52000, 19800000, 34600000, 186000000, 564000000},
         R{"exp42", "exp22", "exp32", "exp105", "exp172"},
         {7200, 7200, 10800, 14400, 14400},
         {{"読書カフェ", "북카페"},
          {"ITラボ", "IT 연구실"},
          {"発明工房", "발명 공방"},
          {"ロボット工学棟", "로봇 공학관"},
          {"宇宙開発センター", "우주 개발 센터"}}},
        {121,
         Pays::money,
         false,
         {0, 12, 15, 18, 23, 26, 30, 34, 38, 40, 42},
         {52000, 2900000, 6400000, 11800000, 27500000, 43000000, 96000000, 178000000, 334000000,
          480000000, 733000000},
         {},
         R{"money600", "money1800", "money3200", "money5100", "money9400", "money13800",
           "money22600", "money35000", "money52000", "money71000", "money98000"},
         {7200, 7200, 7200, 10800, 10800, 10800, 10800, 14400, 14400, 14400, 14400},
         {{"屋台", "포장마차"},
          {"コンビニ", "편의점"},
          {"パン屋", "빵집"},
          {"カフェ", "카페"},
          {"レストラン", "레스토랑"},
          {"映画館", "영화관"},
          {"ホテル", "호텔"},
          {"百貨店", "백화점"},
          {"ショッピングモール", "쇼핑몰"},
          {"証券取引所", "증권 거래소"},
          {"国際金融センター", "국제 금융 센터"}}},
        {132,
         Pays::money,
         true,
         {0, 11, 17, 33},
         {51, 25, 25, 57},
         {52000, 2100000, 8600000, 41200000},
         R{"money1400", "money900", "money1200", "money6120"},
         {7200, 7200, 10800, 10800},
         {{"自動販売機", "자판기"},
          {"フードトラック", "푸드트럭"},
          {"ゲームセンター", "게임센터"},
          {"ボウリング場", "볼링장"}}},
        {136,
         Pays::money,
         false,
         {20, 36, 44},
         {56000, 113000000, 1144000000},
         {},
         R{"money230,money520,money10200", "money820,money3150,money91380",
           "money28000,money64800,money1532000"},
         {7200, 10800, 14400},
         {{"宝くじ売り場", "복권 판매점"},
          {"競馬場", "경마장"},
          {"国際見本市会場", "국제 박람회장"}}},
        {139,
         Pays::money,
         true,
         {25, 41},
         {35, 101},
         {2800000, 564000000},
         R{"money300,money630,money12500", "money1230,money4500,money584000"},
         {7200, 14400},
         {{"福引き会場", "경품 추첨장"}, {"投資ラウンジ", "투자 라운지"}}},
        {201,
         Pays::money,
         false,
         {0, 10, 14, 16, 20, 22, 25, 29, 32, 37, 41, 43},
         {96000, 1800000, 4900000, 7600000, 15200000, 22800000, 38500000, 72000000, 118000000,
          265000000, 520000000, 958000000},
         {},
         R{"money600", "money2400", "money5200", "money7800", "money14500", "money20000",
           "money31000", "money52000", "money76000", "money128000", "money205000", "money288000"},
         {3600, 3600, 7200, 7200, 7200, 10800, 10800, 10800, 14400, 14400, 14400, 14400},
         {{"時計台", "시계탑"},
          {"噴水広場", "분수 광장"},
          {"風車", "풍차"},
          {"灯台", "등대"},
          {"古城", "고성"},
          {"大観覧車", "대관람차"},
          {"五重塔", "오층탑"},
          {"凱旋門", "개선문"},
          {"自由の像", "자유의 상"},
          {"大聖堂", "대성당"},
          {"ピラミッド", "피라미드"},
          {"天空の塔", "하늘 탑"}}},
        {213,
         Pays::money,
         true,
         {0, 9, 13, 23, 27, 35, 38, 42},
         {51, 35, 42, 58, 66, 82, 95, 110},
         {52000, 1200000, 4100000, 26500000, 51000000, 172000000, 338000000, 743200000},
         R{"money640", "money2200", "money4600", "money18000", "money29000", "money64000",
           "money118000", "money192000"},
         {3600, 3600, 7200, 7200, 10800, 10800, 14400, 14400},
         {{"桜並木", "벚꽃길"},
          {"恐竜の化石", "공룡 화석"},
          {"虹の橋", "무지개 다리"},
          {"火山", "화산"},
          {"巨大な滝", "거대한 폭포"},
          {"海底神殿", "해저 신전"},
          {"浮遊島", "떠다니는 섬"},
          {"黄金の像", "황금상"}}},
    };
}

// `made` is the sentence written as the row's abilityDesc. `price` is a bare number; the
// decoration's place in the list decides whether it means money or cubes.
struct Decoration {
    Text name;
    Text made;
    long long price;
};

// Money decorations 301 to 320 (levels 0, 8, then every odd level from 11), cube ones 321 to
// 330 (levels 0, then 10 to 42 by fours).
const std::vector<Decoration>& decorations() {
    // The place in this list fixes a decoration's btype, level and currency, so inserting or
    // reordering entries renumbers the ones after them. The first 20 must stay the money-priced
    // ones. The list is static because the writer asks for it again on every pass of its loop.
    static const std::vector<Decoration> all{
        {{"花壇", "화단"}, {"花壇に花を植えました。", "화단에 꽃을 심었습니다."}, 990},
        {{"ベンチ", "벤치"}, {"ベンチを置きました。", "벤치를 놓았습니다."}, 3500},
        {{"街灯", "가로등"}, {"街灯を設置しました。", "가로등을 설치했습니다."}, 12000},
        {{"桜の木", "벚나무"}, {"桜の木を植えました。", "벚나무를 심었습니다."}, 2800},
        {{"噴水", "분수"}, {"小さな噴水を作りました。", "작은 분수를 만들었습니다."}, 48000},
        {{"自転車置き場", "자전거 거치대"},
         {"自転車置き場を作りました。", "자전거 거치대를 만들었습니다."},
         150000},
        {{"電話ボックス", "공중전화 부스"},
         {"電話ボックスを設置しました。", "공중전화 부스를 설치했습니다."},
         26000},
        {{"郵便ポスト", "우체통"},
         {"郵便ポストを設置しました。", "우체통을 설치했습니다."},
         380000},
        {{"バス停", "버스 정류장"},
         {"バス停を作りました。", "버스 정류장을 만들었습니다."},
         1200000},
        {{"池", "연못"},
         {"鯉の泳ぐ池を作りました。", "잉어가 헤엄치는 연못을 만들었습니다."},
         640000},
        {{"石像", "석상"}, {"石像を買いました。", "석상을 샀습니다."}, 4800000},
        {{"温室", "온실"}, {"温室を建てました。", "온실을 지었습니다."}, 2500000},
        {{"ブランコ", "그네"}, {"ブランコを設置しました。", "그네를 설치했습니다."}, 13000000},
        {{"ヤシの木", "야자수"}, {"ヤシの木を植えました。", "야자수를 심었습니다."}, 9600000},
        {{"屋外ステージ", "야외 무대"},
         {"屋外ステージを建てました。", "야외 무대를 지었습니다."},
         42000000},
        {{"大きな時計", "큰 시계"},
         {"大きな時計を設置しました。", "큰 시계를 설치했습니다."},
         28000000},
        {{"ひまわり畑", "해바라기밭"},
         {"ひまわりの種を植えました。", "해바라기 씨를 심었습니다."},
         120000000},
        {{"ガゼボ", "정자"}, {"木のガゼボを建てました。", "나무 정자를 지었습니다."}, 86000000},
        {{"記念碑", "기념비"}, {"記念碑を建てました。", "기념비를 세웠습니다."}, 534000000},
        {{"ブロンズ像", "청동상"}, {"ブロンズ像を買いました。", "청동상을 샀습니다."}, 260000000},
        {{"風船", "풍선"}, {"色とりどりの風船を飾りました。", "알록달록한 풍선을 달았습니다."}, 9},
        {{"雪だるま", "눈사람"}, {"雪だるまを作りました。", "눈사람을 만들었습니다."}, 18},
        {{"クリスマスツリー", "크리스마스트리"},
         {"クリスマスツリーを設置しました。", "크리스마스트리를 설치했습니다."},
         15},
        {{"かぼちゃの飾り", "호박 장식"},
         {"かぼちゃの飾りを買いました。", "호박 장식을 샀습니다."},
         40},
        {{"鯉のぼり", "잉어 깃발"}, {"鯉のぼりを立てました。", "잉어 깃발을 세웠습니다."}, 33},
        {{"イルミネーション", "일루미네이션"},
         {"イルミネーションを設置しました。", "일루미네이션을 설치했습니다."},
         75},
        {{"金の噴水", "황금 분수"}, {"金の噴水を作りました。", "황금 분수를 만들었습니다."}, 60},
        {{"ユニコーン像", "유니콘 상"},
         {"ユニコーン像を買いました。", "유니콘 상을 샀습니다."},
         140},
        {{"花火台", "불꽃놀이대"},
         {"花火の打ち上げ台を作りました。", "불꽃놀이 발사대를 만들었습니다."},
         110},
        {{"虹の噴水", "무지개 분수"},
         {"虹の噴水を作りました。", "무지개 분수를 만들었습니다."},
         257},
    };
    return all;
}

// `index` is the place in the list, counted from 0. Index 2 gives level 11 and index 19 gives 11 +
// 2 * 17 = 45; among the cube ones, index 21 gives 10 and index 29 gives 10 + 4 * 8 = 42. The
// first entry of each part is open from level 0.
int decorationLevel(int index) {
    if (index < 20) return index == 0 ? 0 : index == 1 ? 8 : 11 + 2 * (index - 2);
    return index == 20 ? 0 : 10 + 4 * (index - 21);
}

// `term` is in seconds and is shown in whole hours, so 7200 reads as 2. A term that is not a
// multiple of 3600 would be shown too short.
std::string earningDescription(const Group& group, int term, Edition edition) {
    std::string hours = std::to_string(term / 3600);
    // Landmarks are told apart by number, not by `pays`: they pay money just as the shops do, and
    // would otherwise be described as finished buildings.
    bool landmark = group.firstBtype >= 200;
    if (edition == Edition::ja) {
        if (landmark)
            return "ランドマークを発見しました。" + hours + "時間ごとに観光収入を得られます。";
        const char* kind = group.pays == Pays::fame  ? "名声"
                           : group.pays == Pays::exp ? "経験値"
                                                     : "資金";
        return "建物が完成しました。" + hours + "時間ごとに" + kind + "を得られます。";
    }
    if (landmark)
        return "랜드마크를 발견했습니다. " + hours + "시간마다 관광 수입을 얻을 수 있습니다.";
    // The Korean object particle depends on the word's last sound, so it is stored with each word,
    // whereas the Japanese sentence above can hold one particle for all three.
    const char* kind = group.pays == Pays::fame  ? "명성을"
                       : group.pays == Pays::exp ? "경험치를"
                                                 : "자금을";
    return "건물이 완성되었습니다. " + hours + "시간마다 " + kind + " 얻을 수 있습니다.";
}

}  // namespace

void writeConstructTable(const std::filesystem::path& dataDir, Edition edition) {
    TableWriter table(dataDir, folderOf(edition), "constructXML");
    table.note("buildings: fame, experience and money");
    for (const Group& group : earningGroups()) {
        // Exactly one group starts at 201, so the note is written once. The cube-priced landmarks
        // from 213 follow under the same heading.
        if (group.firstBtype == 201) table.note("landmarks: sightseeing income");
        for (size_t i = 0; i < group.levels.size(); ++i) {
            int level = group.levels[i];
            // For the second building of group 116 this gives btype 117, level 21, 36,000 + 2,400
            // = 38,400 s and the price "cube27"; the lines below add r_price 19800000, reward
            // "exp22" and term 7200.
            Columns row{
                {"btype", std::to_string(group.firstBtype + i)},
                {"name", group.names[i].in(edition)},
                {"requireLevel", std::to_string(level)},
                {"requireTime", std::to_string(buildTime(level))},
                {"price", group.cubePriced ? cube(group.prices[i]) : money(group.prices[i])}};
            // Added here so that it stands between price and reward. The test also guards the
            // index, because `moneyValues` is empty in money-priced groups.
            if (group.cubePriced) row.push_back({"r_price", std::to_string(group.moneyValues[i])});
            row.push_back({"reward", group.rewards[i]});
            row.push_back({"rewardTerm", std::to_string(group.terms[i])});
            row.push_back({"abilityDesc", earningDescription(group, group.terms[i], edition)});
            table.row("building", row);
        }
    }
    table.note("decorations: no income");
    for (size_t i = 0; i < decorations().size(); ++i) {
        const Decoration& d = decorations()[i];
        // The same boundary of 20 is built into decorationLevel, so the two must change together.
        bool cubePriced = i >= 20;
        // Index 19 gives 320 and index 20 gives 321, so the numbers run on without a gap across
        // the change of currency.
        int btype = cubePriced ? 321 + static_cast<int>(i) - 20 : 301 + static_cast<int>(i);
        // Decorations are placed at once and earn nothing: building time and reward are 0, and the
        // term is -1 instead of a number of seconds.
        table.row("building", {{"btype", std::to_string(btype)},
                               {"name", d.name.in(edition)},
                               {"requireLevel", std::to_string(decorationLevel(i))},
                               {"requireTime", "0"},
                               {"price", cubePriced ? cube(d.price) : money(d.price)},
                               {"reward", "0"},
                               {"rewardTerm", "-1"},
                               {"abilityDesc", d.made.in(edition)}});
    }
    table.note("old houses on a new campus: demolition only");
    // Entry i belongs to btype 400 + i, so 400 and 401 cost 52,000 and 404 costs 5,552,000. The
    // loop's limit of 5 must match the length of this list.
    const long long oldHousePrices[] = {52000, 52000, 1152000, 1152000, 5552000};
    for (int i = 0; i < 5; ++i) {
        // These rows carry no level, time or reward columns, unlike the buildings and decorations
        // above.
        table.row("building", {{"btype", std::to_string(400 + i)},
                               {"name", Text{"古い家屋", "낡은 집"}.in(edition)},
                               {"price", money(oldHousePrices[i])}});
    }
}

}  // namespace tablegen
