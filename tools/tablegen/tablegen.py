#!/usr/bin/env python3
"""Writes the floor, vehicle and bank tables of both editions into data/ja and data/ko.

The figures follow the tower's and the bank's rules; where a rule only bounds a value (the loan
rates that no level fixes), a fixed-seed draw picks it, so a run always writes the same files.
The output is committed; the build does not run this.

    tools/tablegen/tablegen.py [REPO_ROOT]
"""

import os
import sys
from xml.sax.saxutils import escape

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n'
NOTE = "<!-- Written by tools/tablegen/tablegen.py: change the generator, not this file. -->\n"
XSI = ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"'


def element_row(name, columns, indent="  "):
    inner = "".join(
        f"{indent}  <{column}>{escape(str(value))}</{column}>\n" for column, value in columns
    )
    return f"{indent}<{name}>\n{inner}{indent}</{name}>\n"


def document(body, root_attributes=""):
    return f"{HEADER}{NOTE}<tallowBrook{root_attributes}>\n{body}</tallowBrook>\n"


# ---------------------------------------------------------------- floors

FLOORS = 40


def opening_price(floor):
    """Money to build a floor; floor 41 prices the last floor's upgrades."""
    prices = [
        0, 500, 1200, 2400, 4100, 6300, 9000, 12200,
        15900, 20600, 30600, 58600, 88000, 118000, 148000, 183000,
        218000, 258000, 298000, 338000, 388000, 468000, 568000, 768000,
        968000, 1268000, 1528000, 1782000, 2288000, 2662000, 3408000, 3982000,
        5128000, 5952000, 7598000, 10968000, 15238000, 20408000, 26478000, 33448000,
    ]
    if floor <= FLOORS:
        return prices[floor - 1]
    # From floor 36 each step grows by 900,000.
    price, step = prices[-1], prices[-1] - prices[-2]
    for _ in range(floor - FLOORS):
        step += 900000
        price += step
    return price


def opening_time(floor):
    if floor == 1:
        return 0
    if floor <= 20:
        return 3600 + 1800 * (floor - 2)
    time = 36000
    for f in range(21, floor + 1):
        time += {21: 2400, 26: 3000, 31: 3600, 36: 4200}[21 + (f - 21) // 5 * 5]
    return time


def open_office_table():
    body = ""
    for position in range(FLOORS):
        floor = position + 1
        body += element_row("office", [
            ("floor", floor),
            ("requireMoney", opening_price(floor)),
            ("requireTime", opening_time(floor)),
            ("requireCube", min(position, 34)),
        ])
    return document(body)


def upgrade_times(floor):
    first = [300, 900, 1800, 2700, 3600, 5400, 7200, 9600, 12000, 15000, 18000]
    second = [600, 1800, 3600, 5400, 7200, 10800, 14400, 18000, 21600, 27000]
    up0 = first[floor - 1] if floor <= len(first) else first[-1] + 3600 * (floor - len(first))
    up1 = second[floor - 1] if floor <= len(second) else second[-1] + 5400 * (floor - len(second))
    return up0, up1


def upgrade_office_table():
    body = ""
    for floor in range(FLOORS + 1):
        if floor == 0:
            upgrades = [(5000, 3000), (15000, 9600)]
        else:
            next_price = opening_price(floor + 1)
            up0, up1 = upgrade_times(floor)
            upgrades = [(next_price * 7 // 10, up0), (next_price * 13 // 10, up1)]
        inner = "".join(
            element_row("upgrade", [("floor", floor), ("requireMoney", money),
                                    ("requireTime", time)], "    ")
            for money, time in upgrades
        )
        body += f"  <office>\n{inner}  </office>\n"
    return document(body)


# ---------------------------------------------------------------- bank

LOAN_SET_MONEY = {
    4: 850, 8: 1700, 11: 2900, 12: 3500, 20: 14800, 27: 52000, 31: 101000, 32: 122000,
    39: 435000, 40: 521000, 48: 2240000, 85: 1894000000,
}


def loan_unit(level):
    for last, unit in [(23, 100), (51, 1000), (68, 10000), (81, 100000), (100, 1000000)]:
        if level <= last:
            return unit
    return 1000000


def loan_money_series(levels):
    money = [500]
    for level in range(2, levels + 1):
        if level in LOAN_SET_MONEY:
            money.append(LOAN_SET_MONEY[level])
        else:
            unit = loan_unit(level)
            money.append(money[-1] * 12 // 10 // unit * unit)
    return money


LOAN_RATES = [3, 4, 6, 9, 12, 13, 15, 17, 19, 20, 21, 22, 24, 25, 27, 29, 33, 35, 36, 39]
LOAN_FIXED_RATES = {1: 3, 6: 39, 7: 29, 8: 4, 39: 17, 54: 17}


class Draw:
    """A small linear congruential generator, so that the output never depends on Python's."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % 2**64
        return (self.state >> 33) % n


def loan_rates(money):
    # 39 % stays the rate of level 6 alone; the others come from a shuffled deck of the rest,
    # so that every rate is used. Money x rate must be a multiple of 100.
    draw = Draw(20261227)
    deck = []
    rates = {}
    for level in range(1, 61):
        if level in LOAN_FIXED_RATES:
            rates[level] = LOAN_FIXED_RATES[level]
            continue
        if not deck:
            deck = [rate for rate in LOAN_RATES if rate != 39]
            for i in range(len(deck) - 1, 0, -1):
                j = draw.below(i + 1)
                deck[i], deck[j] = deck[j], deck[i]
        pick = next(i for i, rate in enumerate(deck) if money[level - 1] * rate % 100 == 0)
        rates[level] = deck.pop(pick)
    for level in range(61, 101):
        rates[level] = rates[level - 23]
    return [rates[level] for level in range(1, 101)]


def loan_time(level):
    steps = [(3, 4), (7, 8), (12, 12), (18, 16), (25, 20), (33, 24), (42, 28), (52, 32),
             (60, 36), (70, 48), (80, 72), (90, 96), (100, 120)]
    return next(hours for last, hours in steps if level <= last) * 3600


def deposit_rate(level):
    steps = [(5, 2), (10, 3), (15, 4), (25, 5), (35, 6), (45, 7), (54, 8), (65, 9), (75, 10),
             (85, 11), (95, 12), (100, 13)]
    return next(rate for last, rate in steps if level <= last)


INVEST_RATES = [25, 22, 30, 28, 20, 25, 20, 32, 18, 28, 20, 18, 25, 30, 28, 15, 22, 32, 19, 18,
                20]


def invest_money(level):
    k, second = divmod(level - 1, 2)
    return (7500 if second else 5000) * 2**k


def invest_time(level):
    if level <= 10:
        return 86400 + 14400 * (level - 1)
    return 216000 + 28800 * (level - 10)


def product_table(products, titles, root_attributes=""):
    body = ""
    for level, (money, rate, time) in enumerate(products, start=1):
        assert money * rate % 100 == 0, (level, money, rate)
        body += element_row("product", [
            ("order", level),
            ("title", titles[(level - 1) % len(titles)]),
            ("money", money),
            ("rate", rate),
            ("requiredTime", time),
            ("result", money * (100 + rate) // 100),
        ])
    return document(body, root_attributes)


def bank_tables(texts):
    loan_money = loan_money_series(101)
    rates = loan_rates(loan_money)
    loans = [(loan_money[n - 1], rates[n - 1], loan_time(n)) for n in range(1, 101)]
    deposit_money = loan_money[1:100] + [loan_money[99] * 12 // 10]
    deposits = [(deposit_money[n - 1], deposit_rate(n), 2880 + 720 * n) for n in range(1, 101)]
    invests = [(invest_money(n), INVEST_RATES[(n - 1) % 21], invest_time(n))
               for n in range(1, 41)]
    return {
        "loanXML": product_table(loans, texts["loan"]),
        "depositXML": product_table(deposits, texts["deposit"], XSI),
        "investXML": product_table(invests, texts["invest"], XSI),
    }


# ---------------------------------------------------------------- vehicles

# (price, cube, coding bonus, business bonus, gasPrice) by vehicle index.
VEHICLES = [
    (10000, 0, 1, 0, 0), (50000, 0, 0, 2, 0), (150000, 0, 3, 0, 150),
    (300000, 0, 0, 4, 300), (500000, 0, 2, 3, 500), (0, 20, 3, 3, 500),
    (1000000, 0, 2, 5, 1000), (2500000, 0, 3, 5, 2500), (3800000, 0, 5, 4, 3800),
    (5200000, 0, 7, 3, 5200), (8000000, 0, 6, 5, 8000), (0, 60, 6, 6, 8000),
    (10000000, 0, 10, 3, 10000), (12000000, 0, 7, 7, 12000), (0, 110, 8, 7, 12000),
    (50000000, 0, 12, 4, 50000), (120000000, 0, 2, 15, 120000), (0, 160, 2, 16, 120000),
    (250000000, 0, 9, 10, 250000), (0, 270, 10, 10, 250000),
]


def vehicle_table(names):
    body = ""
    for index, ((price, cube, coding, business, gas), name) in enumerate(zip(VEHICLES, names)):
        body += element_row("vehicle", [
            ("id", index), ("name", name), ("price", price), ("cube", cube),
            ("ability", f"coding,{coding},business,{business}"), ("gasPrice", gas),
        ])
    return document(body)


def lines_table(lines):
    return document("".join(f"  <lines>{escape(line)}</lines>\n" for line in lines))


# ---------------------------------------------------------------- texts

JA = {
    "loan": [
        "アオバキャピタル", "ミナトキャピタル", "ヒカリキャピタル", "サクラダキャピタル",
        "ホシノキャピタル", "カエデキャピタル", "ツバサキャピタル",
        "青葉信託銀行", "港町信託銀行", "光が丘信託銀行", "若草信託銀行", "白樺信託銀行",
        "東雲信託銀行", "星川信託銀行",
        "鈴谷銀行", "川辺信用金庫", "森山信用組合", "丸山ファイナンス株式会社",
        "ひまわりローンサービス", "こだまローンサービス",
        "マネタ", "T&Kキャッシュ", "キャッシュ丸",
    ],
    "deposit": [
        "山吹銀行", "茜台銀行", "水無月銀行", "桐ヶ丘銀行", "藤見銀行", "鷹野銀行", "琥珀銀行",
        "柊野銀行", "夕凪銀行", "若葉台銀行", "白鷺銀行", "菜の花銀行", "銀杏通り銀行",
        "月見里銀行", "青嵐銀行", "千鳥銀行", "小春日和銀行", "桜川第一銀行", "雪見坂銀行",
        "蛍町銀行", "虹ヶ浜銀行",
    ],
    "invest": [
        "ひよこ成長ファンド", "こつこつ積立ファンド", "安心債券ファンド", "地方応援ファンド",
        "新興企業ファンド", "環境技術ファンド", "海外株式ファンド", "不動産投資ファンド",
        "資源開発ファンド", "医療革新ファンド", "宇宙開発ファンド", "人工知能ファンド",
        "世界分散ファンド", "未来都市ファンド",
        "田舎の土地50坪", "田舎の土地200坪", "郊外のワンルーム", "駅前のワンルーム",
        "郊外の分譲マンション", "海が見えるマンション", "街角の小さなカフェ", "駅前の人気カフェ",
        "都心の土地100坪", "都心の土地500坪", "海外リゾートの土地", "南の島のプライベートビーチ",
        "五階建ての雑居ビル", "十階建てのオフィスビル", "駅前の商業ビル", "二十階建てのタワー",
        "湾岸の高層マンション", "三十階建てのオフィスビル", "五十階建ての複合ビル",
        "七十階建ての超高層ビル", "百階建ての超高層ビル",
    ],
    "vehicle": [
        "中古自転車", "普通の自転車", "普通の原チャリ", "普通のオートバイ",
        "ロマンがあるオートバイ", "高いオートバイ", "軽自動車", "トラック",
        "可愛いピンクの自動車", "可愛い白い自動車", "黄色い箱バン", "改造された箱バン",
        "爽やかな自動車", "国民的自動車", "よく売れる自動車", "赤いオープンカー",
        "目立つ自動車", "速い自動車", "高級なセダン", "社長用リムジン",
    ],
    "lines": [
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
    ],
}

KO = {
    "loan": [
        "푸른잎캐피탈", "항구캐피탈", "빛고을캐피탈", "벚꽃캐피탈", "별빛캐피탈",
        "단풍캐피탈", "날개캐피탈",
        "푸른잎신탁은행", "항구신탁은행", "빛언덕신탁은행", "새싹신탁은행", "자작나무신탁은행",
        "새벽신탁은행", "별내신탁은행",
        "방울은행", "냇가신용협동조합", "숲속새마을금고", "둥근산파이낸스주식회사",
        "해바라기론서비스", "메아리론서비스",
        "머니토", "T&K캐시", "캐시왕",
    ],
    "deposit": [
        "산수유은행", "꼭두서니은행", "물안개은행", "오동나무은행", "등나무은행", "매골은행",
        "호박돌은행", "호랑가시은행", "저녁바다은행", "새잎마을은행", "백로은행", "유채꽃은행",
        "은행나무길은행", "달맞이은행", "푸른바람은행", "물떼새은행", "봄볕은행",
        "벚내제일은행", "눈꽃언덕은행", "반딧불은행", "무지개해변은행",
    ],
    "invest": [
        "병아리성장펀드", "차곡차곡적립펀드", "안심채권펀드", "지역응원펀드", "신생기업펀드",
        "환경기술펀드", "해외주식펀드", "부동산투자펀드", "자원개발펀드", "의료혁신펀드",
        "우주개발펀드", "인공지능펀드", "세계분산펀드", "미래도시펀드",
        "시골 땅 50평", "시골 땅 200평", "교외의 원룸", "역 앞의 원룸", "교외의 아파트",
        "바다가 보이는 아파트", "골목의 작은 카페", "역 앞의 인기 카페", "도심의 땅 100평",
        "도심의 땅 500평", "해외 휴양지의 땅", "남쪽 섬의 전용 해변", "5층짜리 상가 건물",
        "10층짜리 사무용 빌딩", "역 앞의 상업 빌딩", "20층짜리 타워", "바닷가 고층 아파트",
        "30층짜리 사무용 빌딩", "50층짜리 복합 빌딩", "70층짜리 초고층 빌딩",
        "100층짜리 초고층 빌딩",
    ],
    "vehicle": [
        "중고 자전거", "평범한 자전거", "평범한 스쿠터", "평범한 오토바이", "낭만 있는 오토바이",
        "비싼 오토바이", "경차", "트럭", "귀여운 분홍 자동차", "귀여운 하얀 자동차",
        "노란 박스밴", "개조한 박스밴", "상쾌한 자동차", "국민 자동차", "잘 팔리는 자동차",
        "빨간 오픈카", "눈에 띄는 자동차", "빠른 자동차", "고급 세단", "사장님 리무진",
    ],
    "lines": [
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
    ],
}


def edition_tables(texts):
    tables = {
        "openOfficeXML": open_office_table(),
        "upgradeOfficeXML": upgrade_office_table(),
        "vehicleXML": vehicle_table(texts["vehicle"]),
        "vehicleDialogXML": lines_table(texts["lines"]),
    }
    tables.update(bank_tables(texts))
    return tables


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    for edition, texts in (("ja", JA), ("ko", KO)):
        assert len(texts["loan"]) == 23 and len(texts["deposit"]) == 21
        assert len(texts["invest"]) == 35 and len(texts["vehicle"]) == 20
        folder = os.path.join(root, "data", edition)
        os.makedirs(folder, exist_ok=True)
        for getter, text in edition_tables(texts).items():
            with open(os.path.join(folder, getter + ".xml"), "w", encoding="utf-8") as out:
                out.write(text)


if __name__ == "__main__":
    main()
