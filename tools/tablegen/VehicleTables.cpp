// The vehicles of the parking floor, with what each costs and adds to its driver, and the
// lines a driver may say on coming back from a drive.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

// Each entry has either a price or a cube cost, with the other at zero. The position in the array
// is the vehicle's id, counted from 0.
struct Vehicle {
    int64_t price;
    int cube;
    int coding, business;
    // From the third vehicle on, a money vehicle's value is a thousandth of its price: 150000
    // gives 150. A cube vehicle has no price to derive it from and repeats the value of the entry
    // before it, as id 5 repeats the 500 of id 4. The first two have none.
    int64_t gasPrice;
};

// A vehicle sold for cubes has no money price.
constexpr std::array<Vehicle, 20> vehicles{{
    {10000, 0, 1, 0, 0},           {50000, 0, 0, 2, 0},           {150000, 0, 3, 0, 150},
    {300000, 0, 0, 4, 300},        {500000, 0, 2, 3, 500},        {0, 20, 3, 3, 500},
    {1000000, 0, 2, 5, 1000},      {2500000, 0, 3, 5, 2500},      {3800000, 0, 5, 4, 3800},
    {5200000, 0, 7, 3, 5200},      {8000000, 0, 6, 5, 8000},      {0, 60, 6, 6, 8000},
    {10000000, 0, 10, 3, 10000},   {12000000, 0, 7, 7, 12000},    {0, 110, 8, 7, 12000},
    {50000000, 0, 12, 4, 50000},   {120000000, 0, 2, 15, 120000}, {0, 160, 2, 16, 120000},
    {250000000, 0, 9, 10, 250000}, {0, 270, 10, 10, 250000},
}};

// Matched to the vehicles by position alone, so an entry inserted or moved in one array needs the
// same change in the other. Entry 5, the expensive motorbike, belongs to the vehicle sold for 20
// cubes.
const std::array<Text, 20> vehicleNames{{
    {"中古自転車", "중고 자전거"},
    {"普通の自転車", "평범한 자전거"},
    {"普通の原チャリ", "평범한 스쿠터"},
    {"普通のオートバイ", "평범한 오토바이"},
    {"ロマンがあるオートバイ", "낭만 있는 오토바이"},
    {"高いオートバイ", "비싼 오토바이"},
    {"軽自動車", "경차"},
    {"トラック", "트럭"},
    {"可愛いピンクの自動車", "귀여운 분홍 자동차"},
    {"可愛い白い自動車", "귀여운 하얀 자동차"},
    {"黄色い箱バン", "노란 박스밴"},
    {"改造された箱バン", "개조한 박스밴"},
    {"爽やかな自動車", "상쾌한 자동차"},
    {"国民的自動車", "국민 자동차"},
    {"よく売れる自動車", "잘 팔리는 자동차"},
    {"赤いオープンカー", "빨간 오픈카"},
    {"目立つ自動車", "눈에 띄는 자동차"},
    {"速い自動車", "빠른 자동차"},
    {"高級なセダン", "고급 세단"},
    {"社長用リムジン", "사장님 리무진"},
}};

// Rows are written in this order and carry no id, only the text. The last four lines, here and in
// the Korean list, are the lucky finds: coins, a deal, a big contract and a lottery win.
const std::vector<const char*> japaneseLines{
    "今日も道が混んでいるなあ。",
    "信号が全部赤だった。ついてない…",
    "ガソリン代がまた上がった気がする。",
    "会議に遅れそうだ。急がないと！",
    "雨の日の運転は本当に疲れるよ。",
    "駐車場がどこも満車だった。",
    "ちょっと遠回りしすぎたかな。",
    "カーナビが古い道を案内してきた。",
    "渋滞のせいで企画を考える時間ができた。",
    "窓を開けたら風が気持ちよかった。",
    "エンジンの音が少し変だった気がする。",
    "コンビニでコーヒーを買い忘れた。",
    "いつもの道が工事中だった。",
    "ラジオの天気予報が外れたみたいだ。",
    "タイヤの空気を入れないとな。",
    "社員たちはちゃんと働いているかな。",
    "道に迷って知らない町に着いてしまった。",
    "洗車したばかりなのに鳥にやられた。",
    "前の車がずっとゆっくり走っていた。",
    "思ったより時間がかかってしまった。",
    "取引先の前を通ったけど寄る暇がなかった。",
    "運転中にいいアイデアが浮かんだ…けど忘れた。",
    "燃費がもう少し良ければなあ。",
    "高速道路の料金が地味に痛い。",
    "眠くなってきた。少し休もう。",
    "坂道が多くて疲れたよ。",
    "踏切で長いこと待たされた。",
    "今日はなんだか運転が楽しかった。",
    "帰り道で夕日がきれいだった。",
    "特に何もない平和なドライブだった。",
    "道端で小銭を拾った。今日はいい日かも！",
    "寄り道した店で思わぬ商談がまとまった！",
    "ドライブ中に大口の契約が決まった！",
    "宝くじが当たった！運転してきて本当によかった！",
};

// Shorter than the Japanese list, 29 lines against 34, so a line's position counted from the start
// does not always match across editions; the last four do match when counted from the end.
const std::vector<const char*> koreanLines{
    "오늘도 길이 꽉 막혔네.",
    "신호가 전부 빨간불이었어. 운이 없군…",
    "기름값이 또 오른 것 같아.",
    "회의에 늦겠다. 서둘러야지!",
    "비 오는 날 운전은 정말 피곤해.",
    "주차장이 전부 만차였어.",
    "너무 멀리 돌아온 것 같은데.",
    "내비게이션이 옛날 길로 안내했어.",
    "차가 막힌 덕에 기획을 생각할 시간이 생겼다.",
    "창문을 여니 바람이 시원하네.",
    "엔진 소리가 좀 이상했던 것 같아.",
    "편의점에서 커피 사는 걸 깜빡했다.",
    "늘 다니던 길이 공사 중이었어.",
    "라디오 일기예보가 틀렸나 봐.",
    "타이어에 바람을 넣어야겠어.",
    "직원들은 일 잘하고 있으려나.",
    "길을 잃어서 낯선 동네에 와 버렸다.",
    "세차했는데 새가 실례를 했어.",
    "앞차가 계속 느릿느릿 달렸어.",
    "생각보다 시간이 오래 걸렸네.",
    "거래처 앞을 지났지만 들를 틈이 없었어.",
    "운전하다 좋은 생각이 났는데… 잊어버렸다.",
    "연비가 조금만 더 좋으면 좋겠다.",
    "고속도로 통행료가 은근히 아프네.",
    "졸리기 시작했어. 잠깐 쉬자.",
    "길가에서 동전을 주웠다. 오늘은 좋은 날인가!",
    "잠깐 들른 가게에서 뜻밖의 거래가 성사됐다!",
    "드라이브 중에 큰 계약이 결정됐다!",
    "복권에 당첨됐다! 운전하길 정말 잘했어!",
};

}  // namespace

// The inner block ends the first writer's life, which closes the vehicle document before the
// dialog document is opened. The second writer closes its own when the function returns.
void writeVehicleTables(const std::filesystem::path& dataDir, Edition edition) {
    {
        TableWriter table(dataDir, folderOf(edition), "vehicleXML");
        for (size_t id = 0; id < vehicles.size(); ++id) {
            const Vehicle& v = vehicles[id];
            // The ability column packs two pairs into one text: id 4 gives "coding,2,business,3".
            // A zero is written out too, so the text has four parts for every vehicle.
            table.row("vehicle", {{"id", std::to_string(id)},
                                  {"name", vehicleNames[id].in(edition)},
                                  {"price", std::to_string(v.price)},
                                  {"cube", std::to_string(v.cube)},
                                  {"ability", "coding," + std::to_string(v.coding) + ",business," +
                                                  std::to_string(v.business)},
                                  {"gasPrice", std::to_string(v.gasPrice)}});
        }
    }
    TableWriter table(dataDir, folderOf(edition), "vehicleDialogXML");
    // Both lists have the same type, so the choice refers to one of them without copying it.
    for (const char* line : edition == Edition::ja ? japaneseLines : koreanLines)
        table.textRow("lines", line);
}

}  // namespace tablegen
