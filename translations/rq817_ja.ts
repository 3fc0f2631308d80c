<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Angles</name>
    <message>
        <source>latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>the south</source>
        <translation>南</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>the west</source>
        <translation>西</translation>
    </message>
</context>
<context>
    <name>AprsAdvice</name>
    <message>
        <source>no SSID</source>
        <translation>SSID なし</translation>
    </message>
    <message>
        <source>the %1 symbol</source>
        <translation>シンボル「%1」</translation>
    </message>
    <message>
        <source>high-altitude mode</source>
        <translation>高高度モード</translation>
    </message>
    <message>
        <source>%1 is unusual for a %2, which usually goes with %3.</source>
        <translation>%1 は「%2」には珍しく、通常は %3 です。</translation>
    </message>
    <message>
        <source>For a %1 the APRS SSID suggestions offer %2; %3 is fine too: it is a suggestion, not a rule.</source>
        <translation>「%1」には APRS の SSID の推奨で %2 とされていますが、%3 でも構いません。推奨であって規則ではありません。</translation>
    </message>
    <message>
        <source>Symbol code %1 is a TNC stream switch: TNCs and digipeaters may cut the packet there, so no APRS symbol uses it; choose another.</source>
        <translation>シンボルコード %1 は TNC のストリーム切替文字です。TNC やデジピータがそこでパケットを切ることがあるため、この文字を使う APRS シンボルはありません。別のシンボルを選んでください。</translation>
    </message>
    <message>
        <source>The symbol %1 marks a repeater on the map; a tracker usually sends the symbol of what carries it, as /&gt; car or /[ person.</source>
        <translation>シンボル %1 は地図上でレピータを表します。トラッカーは通常、それを載せているもののシンボル（/&gt; 乗用車、/[ 人 など）を送信します。</translation>
    </message>
    <message>
        <source>%1 %2 is discouraged with %3: from high up, every digipeater in range hears the station; use no path or WIDE2-1 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol or high-altitude mode.</extracomment>
        <translation>%1 %2 は %3 ではお勧めしません。高所からの電波は範囲内のすべてのデジピータに届きます。パスなしか、多くても WIDE2-1 にしてください。</translation>
    </message>
    <message>
        <source>%1 %2 asks fill-in digipeaters, which serve mobiles; a fixed station (%3) usually sends WIDE2-1, WIDE2-2 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol&apos;s name.</extracomment>
        <translation>%1 %2 はモービル局向けの補完（フィルイン）デジピータを使います。固定局（%3）は通常 WIDE2-1、多くても WIDE2-2 です。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 takes %n hops: use that only where the area needs it; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value.</extracomment>
        <translation>
            <numerusform>%1 %2 は %n ホップを使います。その地域で必要な場合だけにしてください。ほとんどのモービル局には WIDE1-1 WIDE2-1 が適しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is on, but the fixed position is no APRS position, so receivers may not place the station: %2</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 why the position is none.</extracomment>
        <translation>%1 がオンですが、固定位置が APRS の位置ではないため、受信側で局の位置が表示されないおそれがあります：%2</translation>
    </message>
    <message>
        <source>With %1 on, the tracker sends the fixed position&apos;s symbol %2, not the %3 box&apos;s %4: change it in the fixed position.</source>
        <extracomment>%1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.</extracomment>
        <translation>%1 がオンのとき、トラッカーは %3 欄の %4 ではなく、固定位置のシンボル %2 を送信します。シンボルは固定位置で変更してください。</translation>
    </message>
    <message>
        <source>%1 %2 is under 60: if the tracker counts seconds, it beacons more than once a minute at speed, which crowds the channel.</source>
        <extracomment>%1 is the Fast rate field&apos;s caption, %2 its value.</extracomment>
        <translation>%1 %2 は 60 未満です。トラッカーが秒で数える場合、走行中に1分間に2回以上ビーコンを送り、チャンネルを混雑させます。</translation>
    </message>
</context>
<context>
    <name>AprsFrequencies</name>
    <message>
        <source>North America, Chile, Colombia, Indonesia, Malaysia</source>
        <translation>北米、チリ、コロンビア、インドネシア、マレーシア</translation>
    </message>
    <message>
        <source>Europe, Russia, South Africa</source>
        <translation>ヨーロッパ、ロシア、南アフリカ</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>ニュージーランド</translation>
    </message>
    <message>
        <source>China, Hong Kong, Taiwan</source>
        <translation>中国、香港、台湾</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>Argentina, Uruguay</source>
        <translation>アルゼンチン、ウルグアイ</translation>
    </message>
    <message>
        <source>the ISS (path ARISS)</source>
        <translation>ISS（デジパス ARISS）</translation>
    </message>
    <message>
        <source>Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).</source>
        <translation>周波数 %1 MHz は 2 m バンド（144〜148 MHz）の外です。</translation>
    </message>
    <message>
        <source>Frequency %1 MHz is no region&apos;s APRS frequency.</source>
        <translation>周波数 %1 MHz はどの地域の APRS 周波数でもありません。</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>タイ</translation>
    </message>
</context>
<context>
    <name>AprsPosition</name>
    <message>
        <source>In the %1 the hemisphere letter is missing: it ends in %2 or %3, not &apos;%4&apos;.</source>
        <translation>%1 に半球の文字がありません。末尾は %2 か %3 で、&apos;%4&apos; ではありません。</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where its decimal point belongs.</source>
        <translation>%1 の小数点の位置に &apos;%2&apos; があります。</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where a digit belongs.</source>
        <translation>%1 の数字の位置に &apos;%2&apos; があります。</translation>
    </message>
    <message>
        <source>The %1 has a digit after a blank: only its last digits may be blanks.</source>
        <translation>%1 の空白の後に数字があります。空白にできるのは末尾の数字だけです。</translation>
    </message>
    <message>
        <source>%1 minutes over 59: %2.</source>
        <translation>%1 の分が 59 を超えています：%2。</translation>
    </message>
    <message>
        <source>%1 over %2 degrees: %3.</source>
        <translation>%1 が %2 度を超えています：%3。</translation>
    </message>
    <message>
        <source>A position begins with ! or =, not &apos;%1&apos;.</source>
        <translation>位置は ! か = で始まります。&apos;%1&apos; ではありません。</translation>
    </message>
    <message>
        <source>The symbol table is &apos;%1&apos;: it is / or \ or an overlay, 0 to 9 or A to Z.</source>
        <translation>シンボルテーブルが &apos;%1&apos; です。/ か \ か、重ね文字の 0〜9 または A〜Z です。</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is not a printable character.</source>
        <translation>シンボルコード &apos;%1&apos; は印字可能な文字ではありません。</translation>
    </message>
    <message>
        <source>A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.</source>
        <translation>グリッドロケーターは JO62 や JO62qm のように 4、6、8 文字です。これは %1 文字です。</translation>
    </message>
    <message>
        <source>a letter A to R</source>
        <translation>A〜R の文字</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>a letter A to X</source>
        <translation>A〜X の文字</translation>
    </message>
    <message>
        <source>Character %1 of the locator, &apos;%2&apos;, is not %3.</source>
        <translation>グリッドロケーターの %1 文字目 &apos;%2&apos; が%3ではありません。</translation>
    </message>
    <message>
        <source>Too short: a position has at least %1 characters, up to its symbol code; this one has %2.</source>
        <translation>短すぎます。位置はシンボルコードまでで %1 文字以上あります。これは %2 文字です。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no PHG extension: that is PHG and four digits.</source>
        <translation>&apos;%1&apos; は PHG 拡張ではありません。PHG 拡張は PHG と 4 桁の数字です。</translation>
    </message>
    <message numerus="yes">
        <source>The longitude has %n blanks and the latitude %1: they blank the same digits.</source>
        <translation>
            <numerusform>経度の空白は %n 個、緯度は %1 個です。両方で同じ桁を空白にします。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>「%1」、APRS シンボルではありません</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>固定位置（仮想GPS %1）：%2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  APRS の位置ではありません：%1
</translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation>  度：%1
</translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation>  度・分：%1
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translatorcomment>Maidenhead locator; JA hams also say GL (グリッドロケーター).</translatorcomment>
        <translation>  グリッドロケーター：%1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  シンボル：%1
</translation>
    </message>
    <message>
        <source>  PHG: %1
</source>
        <translation>  PHG：%1
</translation>
    </message>
    <message>
        <source>  Takes messages (=)
</source>
        <translation>  メッセージ受信可（=）
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  メッセージ受信不可（!）
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>シンボル：%1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>助言：%1
</translation>
    </message>
    <message>
        <source>  Extension %1: %2
</source>
        <translation>  拡張 %1：%2
</translation>
    </message>
    <message>
        <source>  Comment: &quot;%1&quot;
</source>
        <translation>  コメント：「%1」
</translation>
    </message>
    <message numerus="yes">
        <source>  Ambiguity: the last %n digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>
            <numerusform>  あいまいさ：末尾 %n 桁が空白です。位置はその桁が残す範囲の南西の角です
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsSymbols</name>
    <message>
        <source>police, sheriff</source>
        <translation>警察、保安官</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>デジピータ</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX クラスター</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>HF ゲートウェイ</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>小型機</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>移動衛星局</translation>
    </message>
    <message>
        <source>wheelchair (handicapped)</source>
        <translation>車椅子（障がい者）</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>スノーモービル</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>赤十字</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>ボーイスカウト</translation>
    </message>
    <message>
        <source>house (QTH)</source>
        <translation>自宅（QTH）</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>red dot</source>
        <translation>赤い点</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>円（廃止）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 1)</source>
        <translation>未割り当て（番号付き円 1）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 2)</source>
        <translation>未割り当て（番号付き円 2）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 3)</source>
        <translation>未割り当て（番号付き円 3）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 4)</source>
        <translation>未割り当て（番号付き円 4）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 5)</source>
        <translation>未割り当て（番号付き円 5）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 6)</source>
        <translation>未割り当て（番号付き円 6）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 7)</source>
        <translation>未割り当て（番号付き円 7）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 8)</source>
        <translation>未割り当て（番号付き円 8）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 9)</source>
        <translation>未割り当て（番号付き円 9）</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>火災</translation>
    </message>
    <message>
        <source>campground (portable operation)</source>
        <translation>キャンプ場（移動運用）</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>オートバイ</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>機関車</translation>
    </message>
    <message>
        <source>car</source>
        <translation>乗用車</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>hurricane future prediction (dot)</source>
        <translation>ハリケーン予測（点）</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>救護所</translation>
    </message>
    <message>
        <source>BBS or PBBS</source>
        <translation>BBS または PBBS</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>カヌー</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>eyeball (events)</source>
        <translation>目玉（イベント）</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>農業車両（トラクター）</translation>
    </message>
    <message>
        <source>grid square (6 characters)</source>
        <translation>グリッドスクエア（6 文字）</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>ホテル</translation>
    </message>
    <message>
        <source>TCP/IP on-air network station</source>
        <translation>無線 TCP/IP ネットワーク局</translation>
    </message>
    <message>
        <source>school</source>
        <translation>学校</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>PC ユーザー</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>NTS 局</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>気球</translation>
    </message>
    <message>
        <source>police</source>
        <translation>警察</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>キャンピングカー</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>スペースシャトル</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>バス</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV（アマチュアテレビ）</translation>
    </message>
    <message>
        <source>National Weather Service site</source>
        <translation>国立気象局の施設</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <source>yacht (sail)</source>
        <translation>ヨット（帆船）</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>human/person (jogger)</source>
        <translation>人（ジョギング）</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>三角（方探局）</translation>
    </message>
    <message>
        <source>mail, post office</source>
        <translation>郵便、郵便局</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>大型機</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>気象観測局</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>パラボラアンテナ</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>救急車</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>自転車</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>現場指揮所</translation>
    </message>
    <message>
        <source>fire department</source>
        <translation>消防署</translation>
    </message>
    <message>
        <source>horse (equestrian)</source>
        <translation>馬（乗馬）</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>消防車</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>グライダー</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>病院</translation>
    </message>
    <message>
        <source>IOTA (islands on the air)</source>
        <translation>IOTA（アイランズ・オン・ジ・エア）</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>ジープ</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>ノートパソコン</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>Mic-E レピータ</translation>
    </message>
    <message>
        <source>node (black bull&apos;s-eye)</source>
        <translation>ノード（黒い的）</translation>
    </message>
    <message>
        <source>EOC (emergency operations centre)</source>
        <translation>EOC（緊急対策本部）</translation>
    </message>
    <message>
        <source>rover (dog)</source>
        <translation>ローバー（犬）</translation>
    </message>
    <message>
        <source>grid square shown above 128 miles</source>
        <translation>128 マイル以上で表示されるグリッドスクエア</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>レピータ</translation>
    </message>
    <message>
        <source>ship (power boat)</source>
        <translation>船（モーターボート）</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translation>トラックステーション</translation>
    </message>
    <message>
        <source>truck (18 wheeler)</source>
        <translation>トラック（大型トレーラー）</translation>
    </message>
    <message>
        <source>van</source>
        <translation>バン</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>給水所</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS（Unix）</translation>
    </message>
    <message>
        <source>Yagi antenna at QTH</source>
        <translation>QTH の八木アンテナ</translation>
    </message>
    <message>
        <source>TNC stream switch</source>
        <translatorcomment>Unsure: no settled Japanese term known for the TNC stream switch symbol.</translatorcomment>
        <translation>TNC ストリーム切替</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translatorcomment>重ね文字 for the overlay character of an APRS symbol, everywhere (glossary): JA APRS users also say オーバーレイ, but the caption&apos;s room holds four characters.</translatorcomment>
        <translation>%1（重ね文字 %2）</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>デジピータ（緑の星）</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>銀行または ATM</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>発電所</translation>
    </message>
    <message>
        <source>gateway (IGate)</source>
        <translation>ゲートウェイ（IGate）</translation>
    </message>
    <message>
        <source>crash or incident site</source>
        <translation>墜落・事故現場</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>曇り</translation>
    </message>
    <message>
        <source>Firenet MEO, MODIS earth observation</source>
        <translation>Firenet MEO、MODIS 地球観測</translation>
    </message>
    <message>
        <source>church</source>
        <translation>教会</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>ガールスカウト</translation>
    </message>
    <message>
        <source>ambiguous (big question mark)</source>
        <translation>不明（大きな疑問符）</translation>
    </message>
    <message>
        <source>destination waypoint</source>
        <translation>目的地ウェイポイント</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>円（IRLP、EchoLink、WIRES）</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>802.11 などのネットワークノード</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>ガソリンスタンド</translation>
    </message>
    <message>
        <source>park, picnic area</source>
        <translation>公園、ピクニック場</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>注意報（気象旗）</translation>
    </message>
    <message>
        <source>car or other vehicle</source>
        <translation>乗用車などの車両</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>案内所</translation>
    </message>
    <message>
        <source>hurricane, tropical storm</source>
        <translation>ハリケーン、熱帯低気圧</translation>
    </message>
    <message>
        <source>box (DTMF, RFID, XO)</source>
        <translation>四角（DTMF、RFID、XO）</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>沿岸警備隊</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>車庫・倉庫</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>煙</translation>
    </message>
    <message>
        <source>haze, hazard</source>
        <translation>もや、危険</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>にわか雨</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>ケンウッドのハンディ機</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>灯台</translation>
    </message>
    <message>
        <source>MARS (Military Auxiliary Radio System)</source>
        <translation>MARS（軍事補助無線システム）</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>航路標識ブイ</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>駐車場</translation>
    </message>
    <message>
        <source>earthquake</source>
        <translation>地震</translation>
    </message>
    <message>
        <source>restaurant</source>
        <translation>レストラン</translation>
    </message>
    <message>
        <source>satellite, PACSAT</source>
        <translation>衛星、PACSAT</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>雷雨</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>晴れ</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>VORTAC 航法援助施設</translation>
    </message>
    <message>
        <source>National Weather Service site (green)</source>
        <translation>国立気象局の施設（緑）</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>薬局</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>無線機と機器</translation>
    </message>
    <message>
        <source>wall cloud, or people by overlay</source>
        <translation>ウォールクラウド、または重ね文字で人</translation>
    </message>
    <message>
        <source>GPS device</source>
        <translation>GPS 機器</translation>
    </message>
    <message>
        <source>other aircraft</source>
        <translation>その他の航空機</translation>
    </message>
    <message>
        <source>weather site</source>
        <translation>気象地点</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>ARRL, ARES, Winlink, D-STAR</source>
        <translation>ARRL、ARES、Winlink、D-STAR</translation>
    </message>
    <message>
        <source>civil defence triangle (RACES, SATERN)</source>
        <translation>民間防衛の三角（RACES、SATERN）</translation>
    </message>
    <message>
        <source>DX spot by callsign</source>
        <translation>呼出符号別 DX スポット</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>みぞれ</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>ろうと雲</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>強風旗</translation>
    </message>
    <message>
        <source>store, hamfest</source>
        <translation>店舗、ハムフェスト</translation>
    </message>
    <message>
        <source>box or point of interest</source>
        <translation>四角または注目地点</translation>
    </message>
    <message>
        <source>work zone (steam shovel)</source>
        <translation>工事区域（ショベルカー）</translation>
    </message>
    <message>
        <source>special vehicle (SUV, ATV, 4x4)</source>
        <translation>特殊車両（SUV、ATV、4WD）</translation>
    </message>
    <message>
        <source>area (box, circle, line)</source>
        <translation>領域（四角、円、線）</translation>
    </message>
    <message>
        <source>value sign (3-digit display)</source>
        <translation>数値表示（3 桁）</translation>
    </message>
    <message>
        <source>triangle (for overlays)</source>
        <translation>三角（重ね文字用）</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>小さな円</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>トイレ</translation>
    </message>
    <message>
        <source>ship or other boat</source>
        <translation>船などの船舶</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>竜巻</translation>
    </message>
    <message>
        <source>truck (for overlays)</source>
        <translation>トラック（重ね文字用）</translation>
    </message>
    <message>
        <source>van (for overlays)</source>
        <translation>バン（重ね文字用）</translation>
    </message>
    <message>
        <source>flooding, avalanche, landslide</source>
        <translation>洪水、雪崩、地滑り</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>残骸または障害物</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter</source>
        <translation>避難所</translation>
    </message>
    <message>
        <source>HF house (house with HF antenna)</source>
        <translation>HF 自宅（HF アンテナのある家）</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <source>autonomous aircraft</source>
        <translation>自律航空機</translation>
    </message>
    <message>
        <source>drone</source>
        <translation>ドローン</translation>
    </message>
    <message>
        <source>electric aircraft</source>
        <translation>電動航空機</translation>
    </message>
    <message>
        <source>hovercraft</source>
        <translation>ホバークラフト</translation>
    </message>
    <message>
        <source>jet</source>
        <translation>ジェット機</translation>
    </message>
    <message>
        <source>missile</source>
        <translation>ミサイル</translation>
    </message>
    <message>
        <source>propeller aircraft</source>
        <translation>プロペラ機</translation>
    </message>
    <message>
        <source>remotely piloted aircraft</source>
        <translation>遠隔操縦航空機</translation>
    </message>
    <message>
        <source>solar powered aircraft</source>
        <translation>ソーラー航空機</translation>
    </message>
    <message>
        <source>vertical takeoff aircraft</source>
        <translation>垂直離着陸機</translation>
    </message>
    <message>
        <source>experimental aircraft</source>
        <translation>実験機</translation>
    </message>
    <message>
        <source>ARES</source>
        <translation>ARES</translation>
    </message>
    <message>
        <source>D-STAR</source>
        <translation>D-STAR</translation>
    </message>
    <message>
        <source>RSGB (Radio Society of Great Britain)</source>
        <translation>RSGB（英国無線協会）</translation>
    </message>
    <message>
        <source>RACES</source>
        <translation>RACES</translation>
    </message>
    <message>
        <source>SATERN (Salvation Army)</source>
        <translation>SATERN（救世軍）</translation>
    </message>
    <message>
        <source>Winlink</source>
        <translation>Winlink</translation>
    </message>
    <message>
        <source>C4FM Yaesu repeater</source>
        <translation>八重洲 C4FM レピータ</translation>
    </message>
    <message>
        <source>blimp</source>
        <translation>飛行船</translation>
    </message>
    <message>
        <source>manned balloon</source>
        <translation>有人気球</translation>
    </message>
    <message>
        <source>tethered balloon</source>
        <translation>係留気球</translation>
    </message>
    <message>
        <source>constant pressure balloon (long duration)</source>
        <translation>定圧気球（長時間飛行）</translation>
    </message>
    <message>
        <source>rocket-bearing balloon (rockoon)</source>
        <translation>ロケット搭載気球（ロックーン）</translation>
    </message>
    <message>
        <source>world-round balloon</source>
        <translation>世界一周気球</translation>
    </message>
    <message>
        <source>mobile DTMF user</source>
        <translation>モービル DTMF ユーザー</translation>
    </message>
    <message>
        <source>handheld DTMF user</source>
        <translation>ハンディ機 DTMF ユーザー</translation>
    </message>
    <message>
        <source>house DTMF user</source>
        <translation>自宅 DTMF ユーザー</translation>
    </message>
    <message>
        <source>EchoLink DTMF report</source>
        <translation>EchoLink DTMF レポート</translation>
    </message>
    <message>
        <source>IRLP DTMF report</source>
        <translation>IRLP DTMF レポート</translation>
    </message>
    <message>
        <source>RFID report</source>
        <translation>RFID レポート</translation>
    </message>
    <message>
        <source>AllStar DTMF report</source>
        <translation>AllStar DTMF レポート</translation>
    </message>
    <message>
        <source>D-STAR report</source>
        <translation>D-STAR レポート</translation>
    </message>
    <message>
        <source>OLPC laptop (XO)</source>
        <translation>OLPC ノートパソコン（XO）</translation>
    </message>
    <message>
        <source>ham radio club</source>
        <translation>アマチュア無線クラブ</translation>
    </message>
    <message>
        <source>electronics store</source>
        <translation>電子部品・電器店</translation>
    </message>
    <message>
        <source>hamfest</source>
        <translation>ハムフェスト</translation>
    </message>
    <message>
        <source>hardware store</source>
        <translation>金物店・ホームセンター</translation>
    </message>
    <message>
        <source>battery electric car</source>
        <translation>電気自動車（バッテリー式）</translation>
    </message>
    <message>
        <source>ethanol car</source>
        <translation>エタノール車</translation>
    </message>
    <message>
        <source>fuel cell or hydrogen car</source>
        <translation>燃料電池車・水素自動車</translation>
    </message>
    <message>
        <source>homemade vehicle</source>
        <translation>自作車両</translation>
    </message>
    <message>
        <source>plug-in hybrid car</source>
        <translation>プラグインハイブリッド車</translation>
    </message>
    <message>
        <source>solar powered car</source>
        <translation>ソーラーカー</translation>
    </message>
    <message>
        <source>decontamination</source>
        <translation>除染</translation>
    </message>
    <message>
        <source>SATERN mobile canteen</source>
        <translation>SATERN 移動給食車</translation>
    </message>
    <message>
        <source>airport</source>
        <translation>空港</translation>
    </message>
    <message>
        <source>ferry landing</source>
        <translation>フェリー乗り場</translation>
    </message>
    <message>
        <source>heliport</source>
        <translation>ヘリポート</translation>
    </message>
    <message>
        <source>rail depot</source>
        <translation>鉄道駅</translation>
    </message>
    <message>
        <source>bus depot</source>
        <translation>バスターミナル</translation>
    </message>
    <message>
        <source>light rail or subway</source>
        <translation>ライトレールまたは地下鉄</translation>
    </message>
    <message>
        <source>seaport depot</source>
        <translation>港湾ターミナル</translation>
    </message>
    <message>
        <source>WIDE1-1 digipeater</source>
        <translation>WIDE1-1 デジピータ</translation>
    </message>
    <message>
        <source>alternate input digipeater</source>
        <translation>代替入力デジピータ</translation>
    </message>
    <message>
        <source>emergency powered digipeater</source>
        <translation>非常用電源のデジピータ</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>IGate 付きデジピータ</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with path trapping</source>
        <translation>パストラップ付き WIDEn-N デジピータ</translation>
    </message>
    <message>
        <source>PacComm digipeater</source>
        <translation>PacComm デジピータ</translation>
    </message>
    <message>
        <source>SSn-N digipeater</source>
        <translation>SSn-N デジピータ</translation>
    </message>
    <message>
        <source>experimental digipeater</source>
        <translation>実験用デジピータ</translation>
    </message>
    <message>
        <source>viscous digipeater</source>
        <translation>粘性デジピータ（遅延中継）</translation>
    </message>
    <message>
        <source>WIDEn-N, SSn-N digipeater with trapping</source>
        <translation>トラップ付き WIDEn-N・SSn-N デジピータ</translation>
    </message>
    <message>
        <source>ELT or EPIRB (distress beacon)</source>
        <translatorcomment>glossary-skip: beacon: a distress beacon, not an APRS beacon; 遭難信号発信機 is its Japanese name.</translatorcomment>
        <translation>ELT または EPIRB（遭難信号発信機）</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>噴火または溶岩</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>もや</translation>
    </message>
    <message>
        <source>blowing snow</source>
        <translation>地吹雪</translation>
    </message>
    <message>
        <source>blowing dust or sand</source>
        <translation>風じん・飛砂</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>receive-only IGate</source>
        <translation>受信専用 IGate</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>PSKmail ノード</translation>
    </message>
    <message>
        <source>transmitting IGate, 1 hop</source>
        <translation>送信 IGate（1 ホップ）</translation>
    </message>
    <message>
        <source>WIRES-X</source>
        <translation>WIRES-X</translation>
    </message>
    <message>
        <source>transmitting IGate, 2 hops</source>
        <translation>送信 IGate（2 ホップ）</translation>
    </message>
    <message>
        <source>AvMap G5</source>
        <translation>AvMap G5</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>メタンの危険</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>放射線検出器</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>有害廃棄物</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>ドクロマーク（頭蓋骨と交差した骨）</translation>
    </message>
    <message>
        <source>baby on board (stroller, pram)</source>
        <translation>赤ちゃん連れ（ベビーカー）</translation>
    </message>
    <message>
        <source>skier</source>
        <translation>スキーヤー</translation>
    </message>
    <message>
        <source>runner</source>
        <translation>ランナー</translation>
    </message>
    <message>
        <source>hiker</source>
        <translation>ハイカー</translation>
    </message>
    <message>
        <source>house on 50 Hz power</source>
        <translation>自宅（50 Hz 電源）</translation>
    </message>
    <message>
        <source>house on 60 Hz power</source>
        <translation>自宅（60 Hz 電源）</translation>
    </message>
    <message>
        <source>house on battery or off grid</source>
        <translation>自宅（バッテリーまたはオフグリッド）</translation>
    </message>
    <message>
        <source>house on combined renewable power</source>
        <translation>自宅（複合再生可能エネルギー）</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>自宅（非常用電源）</translation>
    </message>
    <message>
        <source>house on geothermal power</source>
        <translation>自宅（地熱発電）</translation>
    </message>
    <message>
        <source>house on hydro power</source>
        <translation>自宅（水力発電）</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>自宅（オペレーター在宅）</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>自宅（太陽光発電）</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>自宅（風力発電）</translation>
    </message>
    <message>
        <source>automobile crash site</source>
        <translation>自動車事故現場</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>危険物事故</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>多重衝突事故現場</translation>
    </message>
    <message>
        <source>pile-up</source>
        <translation>玉突き事故</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>トラック事故</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>AllStar ノード</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>EchoLink ノード</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>IRLP レピータ</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>集結場所</translation>
    </message>
    <message>
        <source>EchoLink and IRLP (VoIP)</source>
        <translation>EchoLink と IRLP（VoIP）</translation>
    </message>
    <message>
        <source>WIRES (Yaesu VoIP)</source>
        <translation>WIRES（八重洲の VoIP）</translation>
    </message>
    <message>
        <source>802.11 network node</source>
        <translation>802.11 ネットワークノード</translation>
    </message>
    <message>
        <source>802.11g network node</source>
        <translation>802.11g ネットワークノード</translation>
    </message>
    <message>
        <source>Field Day</source>
        <translation>フィールドデー</translation>
    </message>
    <message>
        <source>Islands on the Air</source>
        <translation>アイランズ・オン・ジ・エア</translation>
    </message>
    <message>
        <source>Summits on the Air</source>
        <translation>サミッツ・オン・ジ・エア</translation>
    </message>
    <message>
        <source>WOTA</source>
        <translation>WOTA</translation>
    </message>
    <message>
        <source>coal power plant</source>
        <translation>石炭火力発電所</translation>
    </message>
    <message>
        <source>emergency power plant</source>
        <translation>非常用発電所</translation>
    </message>
    <message>
        <source>geothermal power plant</source>
        <translation>地熱発電所</translation>
    </message>
    <message>
        <source>hydroelectric power plant</source>
        <translation>水力発電所</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>原子力発電所</translation>
    </message>
    <message>
        <source>portable power</source>
        <translation>ポータブル電源</translation>
    </message>
    <message>
        <source>renewable power plant</source>
        <translation>再生可能エネルギー発電所</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>太陽光発電所</translation>
    </message>
    <message>
        <source>turbine power plant</source>
        <translation>タービン発電所</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>風力発電所</translation>
    </message>
    <message>
        <source>bus-rail, trolley or streetcar</source>
        <translation>軌道バス、トロリー、路面電車</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>通勤電車</translation>
    </message>
    <message>
        <source>diesel train</source>
        <translation>ディーゼル列車</translation>
    </message>
    <message>
        <source>electric train</source>
        <translation>電車</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>貨物列車</translation>
    </message>
    <message>
        <source>gondola</source>
        <translation>ゴンドラ（ロープウェイ）</translation>
    </message>
    <message>
        <source>high-speed rail</source>
        <translation>高速鉄道</translation>
    </message>
    <message>
        <source>inclined rail</source>
        <translation>傾斜鉄道（ケーブルカー）</translation>
    </message>
    <message>
        <source>elevated rail</source>
        <translation>高架鉄道</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>モノレール</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>旅客列車</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>蒸気機関車</translation>
    </message>
    <message>
        <source>rail terminal (station)</source>
        <translation>鉄道ターミナル（駅）</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>地下鉄</translation>
    </message>
    <message>
        <source>excursion train</source>
        <translation>観光列車</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>アルインコの無線機</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>Byonics の機器</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>アイコムの無線機</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>ケンウッドの無線機</translation>
    </message>
    <message>
        <source>Yaesu or Standard radio</source>
        <translation>八重洲またはスタンダードの無線機</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4WD</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>ATV（全地形対応車）</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>診療所</translation>
    </message>
    <message>
        <source>shelter with emergency power</source>
        <translation>非常用電源のある避難所</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>官公庁舎</translation>
    </message>
    <message>
        <source>morgue</source>
        <translation>遺体安置所</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>トリアージ</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>難破船</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>プレジャーボート</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>貨物船</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>ダイビング船</translation>
    </message>
    <message>
        <source>emergency or medical transport boat</source>
        <translation>救急・医療搬送船</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>漁船</translation>
    </message>
    <message>
        <source>high-speed craft</source>
        <translation>高速船</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>水上バイク</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>警備艇</translation>
    </message>
    <message>
        <source>military ship</source>
        <translation>軍艦</translation>
    </message>
    <message>
        <source>oil rig</source>
        <translation>石油掘削施設</translation>
    </message>
    <message>
        <source>pilot boat</source>
        <translation>水先船</translation>
    </message>
    <message>
        <source>torpedo</source>
        <translation>魚雷</translation>
    </message>
    <message>
        <source>search and rescue boat</source>
        <translation>捜索救難船</translation>
    </message>
    <message>
        <source>tug</source>
        <translation>タグボート</translation>
    </message>
    <message>
        <source>submarine or underwater operations</source>
        <translation>潜水艦または水中作業</translation>
    </message>
    <message>
        <source>wing-in-ground-effect craft</source>
        <translation>地面効果翼機</translation>
    </message>
    <message>
        <source>passenger ship (ferry)</source>
        <translation>旅客船（フェリー）</translation>
    </message>
    <message>
        <source>large sailing ship</source>
        <translation>大型帆船</translation>
    </message>
    <message>
        <source>bulldozer, construction vehicle</source>
        <translation>ブルドーザー、建設車両</translation>
    </message>
    <message>
        <source>gas truck</source>
        <translation>ガス輸送トラック</translation>
    </message>
    <message>
        <source>snowplough</source>
        <translation>除雪車</translation>
    </message>
    <message>
        <source>tanker truck</source>
        <translation>タンクローリー</translation>
    </message>
    <message>
        <source>chlorine tanker</source>
        <translation>塩素タンクローリー</translation>
    </message>
    <message>
        <source>hazardous goods truck</source>
        <translation>危険物輸送トラック</translation>
    </message>
    <message>
        <source>avalanche</source>
        <translation>雪崩</translation>
    </message>
    <message>
        <source>green flood gauge</source>
        <translation>洪水水位計（緑）</translation>
    </message>
    <message>
        <source>mud slide</source>
        <translation>土石流</translation>
    </message>
    <message>
        <source>normal flood gauge (blue)</source>
        <translation>洪水水位計（通常・青）</translation>
    </message>
    <message>
        <source>red flood gauge</source>
        <translation>洪水水位計（赤）</translation>
    </message>
    <message>
        <source>snow blockage</source>
        <translation>雪による通行止め</translation>
    </message>
    <message>
        <source>yellow flood gauge</source>
        <translation>洪水水位計（黄）</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 を作成できません</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>%1 appears twice.</source>
        <translation>%1 が2回出てきます。</translation>
    </message>
    <message>
        <source>must be true, false or &quot;greyed&quot;</source>
        <translation>true、false、&quot;greyed&quot; のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>must be text in quotes</source>
        <translation>引用符で囲んだテキストでなければなりません</translation>
    </message>
    <message>
        <source>must be one of &quot;%1&quot; (it is %2)</source>
        <translation>&quot;%1&quot; のいずれかでなければなりません（現在は %2）</translation>
    </message>
    <message>
        <source>%1 (it is %2)</source>
        <translation>%1（現在は %2）</translation>
    </message>
    <message>
        <source>%1 has no place in a settings file.</source>
        <translation>%1 は設定ファイルに書けない項目です。</translation>
    </message>
    <message>
        <source>this is no RQ817 settings file (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>これは RQ817 の設定ファイルではありません（&quot;format&quot; は &quot;%1&quot; でなければなりません）。</translation>
    </message>
    <message>
        <source>the file has format version %1; this program reads version %2.</source>
        <translation>このファイルの形式はバージョン %1 です。このプログラムが読めるのはバージョン %2 です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in quotes.</source>
        <translation>&quot;%1&quot; は引用符で囲んだテキストでなければなりません。</translation>
    </message>
    <message>
        <source>&quot;saved&quot; must be a date and time such as &quot;2026-12-16T21:40:00Z&quot;.</source>
        <translation>&quot;saved&quot; は &quot;2026-12-16T21:40:00Z&quot; のような日時でなければなりません。</translation>
    </message>
    <message>
        <source>the file must hold its values in &quot;settings&quot;: { ... }.</source>
        <translation>ファイルは値を &quot;settings&quot;: { ... } の中に持たなければなりません。</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is missing.</source>
        <translation>設定 &quot;%1&quot; がありません。</translation>
    </message>
    <message>
        <source>Line 1: the file is empty.</source>
        <translation>1 行目：ファイルが空です。</translation>
    </message>
    <message>
        <source>Line %1: this is no settings file (%2).</source>
        <translation>%1 行目：これは設定ファイルではありません（%2）。</translation>
    </message>
    <message>
        <source>Line 1: this is no settings file (it must be one object, { ... }).</source>
        <translation>1 行目：これは設定ファイルではありません（1つのオブジェクト { ... } でなければなりません）。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 は保存されませんでした：%2。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>unknown setting %1; is it &quot;%2&quot;?</source>
        <translation>不明な設定 %1。&quot;%2&quot; のことですか？</translation>
    </message>
    <message>
        <source>unknown setting %1: the tracker has no setting of that name.</source>
        <translation>不明な設定 %1：トラッカーにはその名前の設定はありません。</translation>
    </message>
    <message>
        <source>Line %1: a comma is missing at the end of the line.</source>
        <translation>%1 行目：行末のコンマがありません。</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>15 秒以内に RQ817 を再起動してください……</translation>
    </message>
</context>
<context>
    <name>Ctl</name>
    <message>
        <source>Configures the RQ817 APRS tracker over its serial cable, as rq817-config does.

Commands:
  ports               the ports COM1 to COM16, their devices, and whether they can be
                      used now
  read [-o FILE]      reads the tracker&apos;s settings into a settings file (to standard
                      output without -o); restart the tracker when asked; every
                      read is kept in the backups folder too
  write FILE [--set NAME=VALUE]... [--verify]
                      writes the settings of a file to the tracker (about 5 seconds),
                      changed as set would change them; the file stays as it is; with
                      --verify, reads the tracker back and compares afterwards
  verify FILE         reads the tracker and compares what it holds with a file, value
                      by value; writes nothing
  defaults [-o FILE]  the factory settings as a settings file
  show FILE           the settings of a file as a table, then the symbol by name, the
                      fixed position decoded and advice on the APRS conventions
  set FILE NAME=VALUE... [-o OUT]
                      changes settings of a file, checked as the window checks them,
                      and writes it whole over itself (or to OUT). NAME is a field as
                      the file names it, in any case, or Position=LAT,LON (as
                      30.5833,114.2833 or 30 35.00N 114 17.00E), Locator=JO62qm or
                      Symbol=/&gt; (or a name, as car); check boxes take on or off
  diff FILE1 FILE2    the settings that differ between two files
  symbols [WORDS...]  the APRS symbols (table and code, name, suggested SSID), or
                      those whose name or code matches every word
  fields              the names set and --set take, with the values each takes
  recent              the settings files opened or saved last, newest first (the
                      window&apos;s Open menu lists the same)

read, write and verify use the port given with --port, else the port used last.</source>
        <translation>RQ817 APRS トラッカーをシリアルケーブル経由で設定します（rq817-config と同じ）。

コマンド：
  ports               ポート COM1〜COM16、そのデバイス、いま使えるかどうか
  read [-o FILE]      トラッカーの設定を設定ファイルに読み込みます（-o なしでは
                      標準出力へ）。求められたらトラッカーを再起動してください。
                      読み込みは毎回バックアップフォルダーにも保存されます
  write FILE [--set NAME=VALUE]... [--verify]
                      ファイルの設定をトラッカーに書き込みます（約 5 秒）。set と
                      同じように変更を加えます。ファイル自体は変わりません。
                      --verify を付けると、書き込み後にトラッカーを読み戻して
                      照合します
  verify FILE         トラッカーを読み込み、その内容をファイルと値ごとに照合します。
                      何も書き込みません
  defaults [-o FILE]  工場出荷時の設定を設定ファイルとして出力します
  show FILE           ファイルの設定を表で示し、続いてシンボル名、解読した固定位置、
                      APRS の慣例に関する助言を示します
  set FILE NAME=VALUE... [-o OUT]
                      ファイルの設定を変更し（ウィンドウと同じ検査を行います）、
                      ファイル全体をそれ自身に（または OUT に）書き込みます。NAME は
                      ファイル内のフィールド名（大文字小文字を区別しません）、または
                      Position=緯度,経度（30.5833,114.2833 や 30 35.00N 114 17.00E
                      など）、Locator=JO62qm（グリッドロケーター）、
                      Symbol=/&gt;（または car などの名前）です。
                      チェックボックスは on または off を取ります
  diff FILE1 FILE2    二つのファイルで異なる設定
  symbols [WORDS...]  APRS シンボル（テーブルとコード、名前、推奨 SSID）、または
                      名前かコードがすべての語に合うシンボル
  fields              set と --set が受け付ける名前と、それぞれが取る値
  recent              最近開いた、または保存した設定ファイル（新しい順。
                      ウィンドウの「最近使ったファイル」と同じ一覧）

read、write、verify は --port で指定したポートを、なければ前回使ったポートを使います。</translation>
    </message>
    <message>
        <source>Exit status:
  0    success
  1    diff: the files differ; symbols: no symbol matches the words
  2    the command line is wrong, or set names no field
  3    a settings file cannot be read (also: its name is not UTF-8), is
       malformed, or cannot be written; or standard output cannot be
       written
  4    write, set: a value fails its check; nothing was sent or changed
  5    the port cannot be opened for a reason other than those of 8 to
       10, or was lost or stalled
  6    read, verify: the tracker did not answer, or its reply was
       incomplete
  7    write: the tracker did not acknowledge
  8    the port&apos;s device may not be used by this user (permission denied)
  9    the port is in use by another program
  10   no such port: no device is entered for it, or its path reaches
       no serial device
  11   verify, write --verify: the tracker holds a value other than the
       one written
  129  SIGHUP (its terminal closed) stopped a read or a write; the port
       is closed
  130  Ctrl+C (SIGINT) stopped a read or a write; the port is closed
  143  SIGTERM stopped a read or a write; the port is closed
</source>
        <translation>終了ステータス：
  0    成功
  1    diff：ファイルが異なる。symbols：語に合うシンボルがない
  2    コマンドラインが誤っている、または set が存在しないフィールドを指定した
  3    設定ファイルを読めない（名前が UTF-8 でない場合も含む）、形式が
       正しくない、または書き込めない。あるいは標準出力に書き込めない
  4    write、set：値が検査に通らなかった。何も送信・変更していない
  5    8〜10 以外の理由でポートを開けない、またはポートが失われたか停止した
  6    read、verify：トラッカーが応答しない、または応答が不完全
  7    write：トラッカーが確認応答しなかった
  8    このユーザーはポートのデバイスを使用できない（アクセス拒否）
  9    ポートが他のプログラムに使用されている
  10   そのポートはない：デバイスが登録されていない、またはそのパスが
       シリアルデバイスを指していない
  11   verify、write --verify：照合でトラッカーの値が書き込んだ値と異なる
  129  SIGHUP（端末が閉じられた）で読み込みまたは書き込みを中止した。
       ポートは閉じている
  130  Ctrl+C（SIGINT）で読み込みまたは書き込みを中止した。ポートは閉じている
  143  SIGTERM で読み込みまたは書き込みを中止した。ポートは閉じている
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>最近使ったファイルに記録できませんでした：%1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>設定を出力しませんでした：%1。</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>中断：読み込みを中止し、ポートを閉じました。</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>%1 として保存しました</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>バックアップを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>読み込み自体は成功しましたが、その写しは保存されていません。</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>読み込み自体は成功し、%1 として保存されています。</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>中断：照合を中止し、ポートを閉じました。</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>中断：書き込みを中止し、ポートを閉じました。</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>「%1」に合うシンボルはありません。</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 はもうありません。一覧から外します。</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>%1 --help を参照してください。</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>ポートが指定されておらず、以前に使ったポートもありません：--port で COMn かデバイスパスを指定してください（%1 ports でポートを一覧できます）。</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 が「%2」です。ポートは %3〜%4 か、/dev/ttyUSB0 のようなデバイスパスです。</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>前回使ったポート</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>標準出力に書き込めませんでした：%1。</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>ファイル名 %1 は正しい UTF-8 ではありません。ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>デバイスパス %1 は正しい UTF-8 ではありません。その COMn 名を使ってください（%2 ports で一覧できます）。</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>上記のコマンドのいずれかと、そのファイル。</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translatorcomment>glossary-skip: Verify: verify and --verify are the command and option names, typed as they stand.</translatorcomment>
        <translation>read、write、verify：ポート。COM1〜COM16 か、/dev/ttyUSB0 のようなデバイスパス。省略時は前回使ったポート。</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read、defaults：標準出力の代わりに書き込む
設定ファイル。set：変更するファイルの代わりに
書き込むファイル。</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write：ファイルの設定への変更（set と同じ形式）。
繰り返し指定できます。</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write：トラッカーが確認応答したら読み戻し
（求められたら再起動してください）、
その内容を書き込んだ内容と比較します。</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>コマンドを指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>「%1」はコマンドではありません。</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>使い方：%1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 はポートを使いません。</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 はファイルを書き込みません。</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 は --set を取りません。ファイルを変更するのは set です。</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>--verify（書き込み後の照合）を付けられるのは write だけです。</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 を一覧から外します：%2。</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1; a language without a translation is English. Without it, the system&apos;s.</source>
        <translation>メッセージとヘルプの言語：%1。
翻訳のない言語は英語になります。
省略時はシステムの言語。</translation>
    </message>
</context>
<context>
    <name>ExtensionWords</name>
    <message>
        <source>course %1°</source>
        <translation>進路 %1°</translation>
    </message>
    <message>
        <source>course unknown</source>
        <translation>進路不明</translation>
    </message>
    <message>
        <source>speed %1 knots (%2 km/h)</source>
        <translation>速度 %1 ノット（%2 km/h）</translation>
    </message>
    <message>
        <source>speed unknown</source>
        <translation>速度不明</translation>
    </message>
    <message>
        <source>omni</source>
        <translation>無指向性</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>方向未定義</translation>
    </message>
    <message>
        <source>best towards %1° (%2)</source>
        <translation>最良方向 %1°（%2）</translation>
    </message>
    <message>
        <source>direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5</source>
        <translation>方向探知：信号 S%1、平均地表高 %2 ft（%3 m）、%4 dBi、%5</translation>
    </message>
    <message>
        <source>range %1 mi (%2 km)</source>
        <translation>範囲 %1 mi（%2 km）</translation>
    </message>
</context>
<context>
    <name>FieldAssignments</name>
    <message>
        <source>is no state of a check box: give on or off</source>
        <translation>はチェックボックスの状態ではありません。on か off を指定してください</translation>
    </message>
    <message>
        <source>is no choice here: give one of %1</source>
        <translation>はここでは選べません。%1 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>is no item of the list: give one of %1</source>
        <translation>は一覧の項目ではありません。%1 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>takes digits only</source>
        <translation>は数字だけを受け付けます</translation>
    </message>
    <message>
        <source>is no position. </source>
        <translation>は位置ではありません。</translation>
    </message>
    <message>
        <source>is no APRS symbol: its code must be a printable character</source>
        <translation>は APRS シンボルではありません。コードは印字可能な文字でなければなりません</translation>
    </message>
    <message>
        <source>names no symbol: give a name, as car, or a table and code, as /&gt;</source>
        <translation>はシンボルを表していません。car のような名前か、/&gt; のようなテーブルとコードを指定してください</translation>
    </message>
    <message>
        <source>matches no symbol&apos;s name or code</source>
        <translation>はどのシンボルの名前やコードにも一致しません</translation>
    </message>
    <message>
        <source>the trans mode is %1</source>
        <translation>送信モードが %1 です</translation>
    </message>
    <message>
        <source>the fields are %1; the shortcuts %2</source>
        <translation>フィールドは %1、省略名は %2 です</translation>
    </message>
    <message>
        <source>is no change: give NAME=VALUE, as Callsign=AB1CDE</source>
        <translatorcomment>glossary-skip: callsign: Callsign=AB1CDE is the field name as typed on the command line.</translatorcomment>
        <translation>は変更ではありません。Callsign=AB1CDE のように NAME=VALUE で指定してください</translation>
    </message>
    <message>
        <source>is no field of a settings file: %1</source>
        <translation>は設定ファイルのフィールドではありません：%1</translation>
    </message>
    <message>
        <source>fails the write&apos;s check: </source>
        <translation>は書き込み前の検査を通りません：</translation>
    </message>
    <message>
        <source>%1 is greyed out in the window: %2.</source>
        <translation>%1 はウィンドウでは灰色表示です：%2。</translation>
    </message>
    <message>
        <source>VirtualGpsPosition is no APRS position: %1</source>
        <translation>VirtualGpsPosition は APRS の位置ではありません：%1</translation>
    </message>
    <message>
        <source>is not set: new coordinates could not keep the symbol and the rest of the fixed position %1, so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: %2</source>
        <translation>は設定されません。新しい座標では固定位置 %1 のシンボルやその他の部分を保てないため、代わりに VirtualGpsPosition=... でテキスト全体を指定してください。固定位置は APRS の位置ではありません：%2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a control character that typing cannot enter</source>
        <translation>に &quot;%1&quot; があります。キーボードからは入力できない制御文字です</translation>
    </message>
    <message numerus="yes">
        <source>is longer than the box&apos;s %n characters</source>
        <translation>
            <numerusform>は欄の %n 文字より長いです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed position keeps its ambiguity: its last %n digits are blank, so others see the point only to within them.</source>
        <translation>
            <numerusform>固定位置はあいまいさを保ちます。最後の %n 桁が空白なので、他局にはその精度でしか位置が見えません。</numerusform>
        </translation>
    </message>
    <message>
        <source>is an overlay: the %1 box takes / or \ only; type it into the fixed position (VirtualGpsPosition) instead</source>
        <extracomment>%1 is the Symbol field&apos;s caption; VirtualGpsPosition is the file&apos;s name of a field and stays.</extracomment>
        <translation>は重ね文字です。%1 欄は / か \ だけを受け付けます。固定位置（VirtualGpsPosition）に入力してください</translation>
    </message>
    <message numerus="yes">
        <source>matches %n symbols: %1; give the table and code of one</source>
        <translation>
            <numerusform>は %n 個のシンボルに一致します：%1。どれか1つのテーブルとコードを指定してください</numerusform>
        </translation>
    </message>
    <message>
        <source>The fixed position (%1) %2 is no APRS position, so its symbol is left as it was: %3</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 the text, %3 why it is no position.</extracomment>
        <translation>固定位置（%1）%2 は APRS の位置ではないため、そのシンボルは元のままです：%3</translation>
    </message>
    <message>
        <source>The fixed position (%1) has the symbol %2 %3 too.</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 a symbol&apos;s code, %3 its name.</extracomment>
        <translation>固定位置（%1）にもシンボル %2 %3 が設定されます。</translation>
    </message>
    <message>
        <source>%1 is unchecked</source>
        <extracomment>%1 is the caption of a check box, as Digi Enable.</extracomment>
        <translation>「%1」がオフです</translation>
    </message>
    <message>
        <source>%1 is unchecked, and the tracker gets the position only while it is checked</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption.</extracomment>
        <translation>%1 がオフです。トラッカーが位置を受け取るのはオンのときだけです</translation>
    </message>
    <message>
        <source>%1 is checked</source>
        <extracomment>%1 is the caption of a check box, as Virtual GPS.</extracomment>
        <translation>%1 がオンです</translation>
    </message>
</context>
<context>
    <name>FieldDomain</name>
    <message>
        <source>must be a whole number from %1 to %2 (a read may show %3 to %4)</source>
        <translation>%1〜%2 の整数でなければなりません（読み込みでは %3〜%4 になることがあります）</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, in digits (a read may show up to %2)</source>
        <translation>0〜%1 の整数を数字で書かなければなりません（読み込みでは %2 までになることがあります）</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the tracker cannot take</source>
        <translation>に &quot;%1&quot; があります。トラッカーが受け付けない文字です</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>に改行があります</translation>
    </message>
    <message>
        <source>must be empty: the tracker has no such setting</source>
        <translation>は空でなければなりません。トラッカーにこの設定はありません</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>は %1 のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>must be checked, unchecked or greyed</source>
        <translation>はオン、オフ、灰色のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>A whole number from 0 to %1</source>
        <translation>0〜%1 の整数</translation>
    </message>
    <message>
        <source>One character</source>
        <translation>1文字</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>%1〜%2 の整数</translation>
    </message>
    <message>
        <source>One of the list&apos;s items</source>
        <translation>一覧の項目の1つ</translation>
    </message>
    <message>
        <source>On or off</source>
        <translation>on か off</translation>
    </message>
    <message>
        <source>One of %1</source>
        <translation>%1 のいずれか</translation>
    </message>
    <message numerus="yes">
        <source>must be at most %n characters long</source>
        <translation>
            <numerusform>は %n 文字以内でなければなりません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>%n 文字まで</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>固定位置の緯度と経度（30.5833,114.2833 や &quot;30 35.00N 114 17.00E&quot; など）</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>グリッドロケーターの中心を固定位置とする（JO62qm など）</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>シンボル。テーブルとコード（/&gt;）または名前（car）で指定</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>中国専用</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>ビープ</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>自動オフ</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>高高度</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>ビジー制御</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>デジピータ</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>周波数 送受信 CTCSS</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translatorcomment>SmartBeaconing is スマートビーコニング in JA manuals; スマートビーコン read as a kind of beacon.</translatorcomment>
        <translation>スマートビーコニング</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translatorcomment>Close call: hams also say コールサイン, but 呼出符号, the licence&apos;s word, is what the caption&apos;s room holds; one word throughout (glossary).</translatorcomment>
        <translation>呼出符号</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translatorcomment>Close call: 中継経路 is correct Japanese, but JA APRS users call the path デジパス; messages use the same word.</translatorcomment>
        <translation>デジパス</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character: 重ね文字, as in every message (glossary); オーバーレイ does not fit the caption.</translatorcomment>
        <translation>重ね文字</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>PTT遅延ms</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>地図補正</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 有効</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>90分で電源オフ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>受信空き待ち</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>デジピータ有効</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2). Close call: digipeater operators also say エイリアス, which does not fit the caption; 別名 throughout (glossary).</translatorcomment>
        <translation>別名</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>送信モード</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>間隔（秒）</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>仮想GPS</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>送受信</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translatorcomment>Close call: was トーン; JA radios print CTCSS (トーンスケルチ), and トーン alone could be the 1750 Hz tone burst.</translatorcomment>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translatorcomment>Smart beaconing: the speed below which the slow rate applies</translatorcomment>
        <translation>低速</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>低速間隔</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>高速間隔</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>旋回傾斜</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>旋回角度</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>旋回時間</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>仮想GPSの位置</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters: a position in APRS form, such as %1</source>
        <translation>
            <numerusform>%n 文字まで：APRS 形式の位置（例：%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to the tracker</source>
        <translation>トラッカーには送信しません</translation>
    </message>
    <message numerus="yes">
        <source>%2 to %n letters and digits, such as %1</source>
        <extracomment>%2 is the fewest characters.</extracomment>
        <translation>
            <numerusform>%2〜%n 文字の英数字（例：%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Four digits: %2 to %3 seconds</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>4 桁：%2〜%3 秒</translation>
    </message>
    <message>
        <source>MHz, in the form %4, such as %1</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx; %1 an example.</extracomment>
        <translation>MHz、%4 の形式（例：%1）</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>RQ817 設定 (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>[%1] %2 would hold a line break</source>
        <translation>[%1] %2 に改行が入ってしまいます</translation>
    </message>
    <message>
        <source>[%1] %2 would not be found again on reading</source>
        <translation>[%1] %2 は読み込み時に見つからなくなります</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>書き込めません（%1）</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>システムに拒否されました</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>ロックファイル %1 を作成できません（%2）</translation>
    </message>
    <message>
        <source>it is locked by another program%1</source>
        <translation>別のプログラムにロックされています%1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1、プロセス %2</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> （%1 上）</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>言語「%1」はありません。使える言語は %2 です。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>システムの言語(&amp;S)</translation>
    </message>
</context>
<context>
    <name>LoadDefault</name>
    <message>
        <source>Default Load Successed</source>
        <translation>初期値を読み込みました</translation>
    </message>
</context>
<context>
    <name>PhgWords</name>
    <message>
        <source>omni</source>
        <translation>無指向性</translation>
    </message>
    <message>
        <source>directional, best towards %1° (%2)</source>
        <translation>指向性、最良方向 %1°（%2）</translation>
    </message>
    <message>
        <source>%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi (%7 km)</source>
        <translation>%1 W、平均地表高 %2 ft（%3 m）、%4 dBi、%5、約 %6 mi（%7 km）</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>方向未定義</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>%1 may not be used by this user: it belongs to the group %2. Add the user to that group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>このユーザーは %1 を使えません。%2 グループに属しています。ユーザーをそのグループに追加し（sudo usermod -aG %2 $USER）、ログインし直してください。</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>別のプログラム</translation>
    </message>
    <message>
        <source>, %1 (process %2)</source>
        <translation>、%1（プロセス %2）</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> （プロセス %1）</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close it and try again.</source>
        <translation>%1 は %2 が使用中です。閉じてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 cannot be locked: none of the folders for lock files (%2) can be written.</source>
        <translation>%1 をロックできません。ロックファイル用のフォルダー（%2）のどれにも書き込めません。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 を開けませんでした（%2）。</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>シリアルデバイスではない</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>権限なし</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>%1 が使用中</translation>
    </message>
    <message>
        <source>in use by process %1</source>
        <translation>プロセス %1 が使用中</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>ロック不可</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けない</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or choose another port.</source>
        <translation>%1 は存在しません。アダプターを接続するか、別のポートを選んでください。</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 がありません。アダプターを接続するか、RUDEdar.ini の [Ports] セクションの %2= の行を直してください。</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 はシリアルデバイスではありません。RUDEdar.ini の [Ports] セクションの %2= の行を直してください。</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>使用可</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>シリアルポートが見つかりません。トラッカーのケーブルを接続するか、%1 の [Ports] セクションにそのデバイスを登録してください。
</translation>
    </message>
</context>
<context>
    <name>PortNames</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>%1 is not a serial device.</source>
        <translation>%1 はシリアルデバイスではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2).</source>
        <translation>%1 を調べられません（%2）。</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 to %3 are all taken in the [Ports] section of %4. Remove a line no longer needed.</source>
        <translation>%1 に名前を付けられません。%4 の [Ports] セクションで %2 から %3 まですべて使われています。不要な行を削除してください。</translation>
    </message>
    <message>
        <source>%1 has no device</source>
        <translation>%1 にはデバイスがありません</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 cannot be written: %3.</source>
        <translation>%1 に名前を付けられません。%2 に書き込めません：%3。</translation>
    </message>
</context>
<context>
    <name>PortOpening</name>
    <message>
        <source>The port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>no port settings are stored yet (a read or a write stores them)</source>
        <translation>ポートの設定がまだ保存されていません（読み込みか書き込みで保存されます）</translation>
    </message>
    <message>
        <source>the port refuses the line settings %1.</source>
        <translation>ポートが回線設定 %1 を受け付けません。</translation>
    </message>
    <message>
        <source>flow control %1 is not one the port knows.</source>
        <translation>フロー制御 %1 はポートが知らない方式です。</translation>
    </message>
    <message>
        <source>a port name is COM followed by its number.</source>
        <translation>ポート名は COM の後に番号を付けたものです。</translation>
    </message>
    <message>
        <source>a port is still open; wait for the running task to end.</source>
        <translation>ポートがまだ開いています。実行中の処理が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>only COM%1 to COM%2 can be used.</source>
        <translation>使えるのは COM%1 から COM%2 だけです。</translation>
    </message>
    <message>
        <source>the port refuses a receive threshold of one byte.</source>
        <translation>ポートが1バイトの受信しきい値を受け付けません。</translation>
    </message>
    <message>
        <source>the stored receive buffer size is not a usable number.</source>
        <translation>保存されている受信バッファーのサイズが使える数値ではありません。</translation>
    </message>
    <message>
        <source>the stored transmit buffer size is not a usable number.</source>
        <translation>保存されている送信バッファーのサイズが使える数値ではありません。</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>設定ファイルは1つまでです。rq817-config --help を参照してください</translation>
    </message>
    <message>
        <source>Usage: rq817-config [--help] [--version] [--lang LANGUAGE] [FILE]

Configures the RQ817 APRS tracker over its serial cable: pick the port, click
Read Config and restart the tracker, change what you need, click Write Config.

  FILE       a settings file to show at start, ready for Write Config
  --help     show this text and exit
  --version  show the program&apos;s version and exit
  --lang     the language to speak (en, de, es, ja, pt_BR, ru, zh_CN), remembered
             from the window&apos;s Language menu otherwise

rq817ctl does the same from the command line; rq817-sim is a stand-in tracker
on a pseudo-terminal for trying either without one.
</source>
        <translation>使い方：rq817-config [--help] [--version] [--lang 言語] [ファイル]

シリアルケーブルで RQ817 APRS トラッカーを設定します。ポートを選び、
「設定読込」を押してトラッカーを再起動し、必要な所を変えて「設定書込」を押します。

  ファイル   起動時に表示する設定ファイル（そのまま「設定書込」できます）
  --help     この説明を表示して終了
  --version  プログラムのバージョンを表示して終了
  --lang     使う言語（en, de, es, ja, pt_BR, ru, zh_CN）。指定しなければ
             ウィンドウの「言語」メニューで選んだもの

rq817ctl はコマンドラインで同じことをします。rq817-sim は疑似端末上の
代わりのトラッカーで、実機なしで両方を試せます。
</translation>
    </message>
    <message>
        <source>--lang needs a language; see rq817-config --help</source>
        <translation>--lang には言語の指定が必要です。rq817-config --help を参照してください</translation>
    </message>
    <message>
        <source>unknown option %1; see rq817-config --help</source>
        <translation>不明なオプション %1 です。rq817-config --help を参照してください</translation>
    </message>
</context>
<context>
    <name>QtSerialComm</name>
    <message>
        <source>%1 is open; the port cannot change until it is closed.</source>
        <translation>%1 が開いています。閉じるまでポートは変更できません。</translation>
    </message>
    <message>
        <source>there is no port %1; the ports are %2 to %3.</source>
        <translation>ポート %1 はありません。ポートは %2 から %3 です。</translation>
    </message>
    <message>
        <source>%1 refuses the line settings %2 (%3).</source>
        <translation>%1 が回線設定 %2 を受け付けません（%3）。</translation>
    </message>
    <message>
        <source>%1 refuses handshaking %2 (%3).</source>
        <translation>%1 がハンドシェイク %2 を受け付けません（%3）。</translation>
    </message>
    <message>
        <source>a receive threshold cannot be negative (%1).</source>
        <translation>受信しきい値は負にできません（%1）。</translation>
    </message>
    <message>
        <source>a receive buffer of %1 bytes is too small.</source>
        <translation>%1 バイトの受信バッファーは小さすぎます。</translation>
    </message>
    <message>
        <source>a transmit buffer of %1 bytes is too small.</source>
        <translation>%1 バイトの送信バッファーは小さすぎます。</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 はすでに開いています。</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 は開いていません。</translation>
    </message>
    <message>
        <source>%1 did not take the bytes to send (%2).</source>
        <translation>%1 が送信するバイトを受け取りませんでした（%2）。</translation>
    </message>
    <message>
        <source>%1 (%2) was lost: the device went away.</source>
        <translation>%1（%2）が失われました。デバイスが取り外されました。</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not send what it was given: the device took nothing for %n seconds. Is the cable or the adapter stalled?</source>
        <translation>
            <numerusform>%1 が渡されたデータを送信しませんでした。デバイスが %n 秒間何も受け取りませんでした。ケーブルかアダプターが止まっていませんか？</numerusform>
        </translation>
    </message>
    <message>
        <source>The line %1= in the [Ports] section of RUDEdar.ini names no device: enter one, such as %1=/dev/ttyUSB0.</source>
        <translation>RUDEdar.ini の [Ports] セクションの %1= の行にデバイスが指定されていません。%1=/dev/ttyUSB0 のように指定してください。</translation>
    </message>
    <message>
        <source>No device is entered for %1 in the [Ports] section of RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.</source>
        <translation>RUDEdar.ini の [Ports] セクションに %1 のデバイスが登録されていません。%1=/dev/ttyUSB0 のような行を追加してください。</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 holds no list of files; it is started afresh.</source>
        <translation>%1 にファイルの一覧がありません。一覧を新しく始めます。</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>there is no such file or folder</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 を読み込めません：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 に書き込めません：%2。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>%1 KiB より大きいです</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>書き込み禁止になっています</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>別のプログラムが開いています</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>serial number %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Read Config</source>
        <translation>設定読込</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>読み込み成功</translation>
    </message>
    <message>
        <source>No settings came from the tracker.</source>
        <translation>トラッカーから設定が届きませんでした。</translation>
    </message>
    <message>
        <source>Read incomplete: line %1 did not come.</source>
        <translation>読み込み不完全：%1 行目が届きませんでした。</translation>
    </message>
    <message>
        <source>Read incomplete: lines %1 and %2 did not come.</source>
        <translation>読み込み不完全：%1 行目と %2 行目が届きませんでした。</translation>
    </message>
    <message>
        <source>%1 was lost.</source>
        <translation>%1 が失われました。</translation>
    </message>
    <message>
        <source>Write Config is still running; wait for it to end.</source>
        <translation>「設定書込」が実行中です。終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>書き込み成功！</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>書き込み失敗。もう一度お試しください！</translation>
    </message>
    <message>
        <source>Read Config is still running; click Stop first.</source>
        <translation>「設定読込」が実行中です。先に「停止」をクリックしてください。</translation>
    </message>
    <message>
        <source>Write stopped: the port was closed.</source>
        <translation>書き込み停止：ポートが閉じられました。</translation>
    </message>
    <message>
        <source>Write cut short: %1 was lost.</source>
        <translation>書き込み中断：%1 が失われました。</translation>
    </message>
    <message>
        <source>Write cut short: %1 stopped taking bytes.</source>
        <translation>書き込み中断：%1 がバイトを受け付けなくなりました。</translation>
    </message>
    <message>
        <source>(%1 could not be stored in %2: %3.)</source>
        <translation>（%1 を %2 に保存できませんでした：%3。）</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>接続失敗</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>接続成功</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please restart RQ817......Connection %1/30Times......</source>
        <translation>RQ817 を再起動してください……接続 %1/30 回目……</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>書き込み中…… </translation>
    </message>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>ポート %1 を開きました。接続中……</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings; writing again mends it.</source>
        <translation>トラッカーには新旧の設定が混在している可能性があります。もう一度書き込めば直ります。</translation>
    </message>
    <message>
        <source>Write failure: the tracker stopped answering after command %1 of %2.</source>
        <translation>書き込み失敗：トラッカーが %2 個中 %1 個目のコマンドの後で応答しなくなりました。</translation>
    </message>
    <message>
        <source>Restart the tracker within 15 seconds of starting the read, and check the cable and the port.</source>
        <translation>読み込みを始めてから 15 秒以内にトラッカーを再起動し、ケーブルとポートを確認してください。</translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>%1 was not changed.</source>
        <translation>%1 は変更されていません。</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>何も送信していません。</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>トラッカーのバージョン：%1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>保存したプログラム：%1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>保存日時：%1
</translation>
    </message>
</context>
<context>
    <name>SmartBeaconing</name>
    <message>
        <source>%1 is empty: give a whole number from 0 to 999.</source>
        <translation>%1 が空です。0〜999 の整数を指定してください。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from 0 to 999.</source>
        <translation>%1 &quot;%2&quot; は 0〜999 の整数ではありません。</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No serial port can be used. </source>
        <translation>使えるシリアルポートがありません。</translation>
    </message>
    <message>
        <source>A serial device was found (%1), but it has no name from %2 to %3: the [Ports] section of %4 is full or cannot be written.</source>
        <translation>シリアルデバイスが見つかりました（%1）が、%2〜%3 の名前がありません。%4 の [Ports] セクションがいっぱいか、書き込めません。</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again, or enter its device in the [Ports] section of %1.</source>
        <translation>シリアルポートが見つかりません。トラッカーのケーブルを接続してプログラムを起動し直すか、%1 の [Ports] セクションにそのデバイスを登録してください。</translation>
    </message>
    <message>
        <source>No serial port was found: the devices named in the [Ports] section of %1 are not there now (%2). Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>シリアルポートが見つかりません。%1 の [Ports] セクションに登録されたデバイスが現在ありません（%2）。トラッカーのケーブルを接続して、プログラムを起動し直してください。</translation>
    </message>
    <message>
        <source>A serial port was found (%1), but the program opens %2 to %3 only: give the adapter one of those numbers in the Device Manager.</source>
        <translation>シリアルポートが見つかりました（%1）が、このプログラムが開くのは %2〜%3 だけです。デバイスマネージャーでアダプターにそのいずれかの番号を割り当ててください。</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>シリアルポートが見つかりません。トラッカーのケーブルを接続してプログラムを起動し直してください。</translation>
    </message>
</context>
<context>
    <name>TrafficLog</name>
    <message numerus="yes">
        <source>%1 %2 ... %Ln earlier bytes left out
</source>
        <extracomment>The time and TX or RX stay as they are: they are the log&apos;s columns.</extracomment>
        <translation>
            <numerusform>%1 %2 ... それ以前の %Ln バイトを省略
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedCoordinates</name>
    <message>
        <source>&apos;%1&apos; has no place in a coordinate: type digits, a decimal point, a minus sign, N, S, E or W.</source>
        <translation>&apos;%1&apos; は座標に使えません。数字、小数点、マイナス記号、N、S、E、W を入力してください。</translation>
    </message>
    <message>
        <source>Nothing before the &apos;%1&apos;: the latitude comes first.</source>
        <translation>&apos;%1&apos; の前に何もありません。緯度が先です。</translation>
    </message>
    <message>
        <source>Two separators in a row: one &apos;%1&apos; between the latitude and the longitude is enough.</source>
        <translation>区切りが2つ続いています。緯度と経度の間の &apos;%1&apos; は1つで十分です。</translation>
    </message>
    <message>
        <source>Two hemisphere letters in a row: %1 and %2.</source>
        <translation>半球の文字が2つ続いています：%1 と %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number.</source>
        <translation>&apos;%1&apos; は数値ではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; follows no number.</source>
        <translation>&apos;%1&apos; の前に数値がありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hemisphere letter: they are N, S, E and W.</source>
        <translation>&apos;%1&apos; は半球の文字ではありません。半球の文字は N、S、E、W です。</translation>
    </message>
    <message>
        <source>%1 stands alone: a hemisphere letter goes with a number.</source>
        <translation>%1 だけがあります。半球の文字は数値と一緒に書きます。</translation>
    </message>
    <message>
        <source>%1 is no hemisphere for a %2: it takes %3 or %4.</source>
        <translation>%1 は%2の半球ではありません。%3 か %4 です。</translation>
    </message>
    <message>
        <source>Only the degrees take a sign: &apos;%1&apos;.</source>
        <translation>符号を付けられるのは度だけです：&apos;%1&apos;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a minus sign and a hemisphere letter: give one of them.</source>
        <translation>&apos;%1&apos; にはマイナス記号と半球の文字の両方があります。どちらか一方にしてください。</translation>
    </message>
    <message>
        <source>%1 minutes: minutes go up to 59.</source>
        <translation>%1 分：分は 59 までです。</translation>
    </message>
    <message>
        <source>%1 %2 is over %3 degrees.</source>
        <translation>%1 %2 は %3 度を超えています。</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; gives minutes but no hemisphere: add %3 or %4, or a minus sign for %5.</source>
        <translation>%1 &apos;%2&apos; には分がありますが半球がありません。%3 か %4 を付けるか、%5ならマイナス記号を付けてください。</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; the marks are out of place: degrees °, minutes &apos;, seconds &quot;.</source>
        <translation>&apos;%1&apos; の記号の位置が違います。度は °、分は &apos;、秒は &quot; です。</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>%1 %2: %2 go up to 59.</source>
        <translation>%1 %2：%2は 59 までです。</translation>
    </message>
    <message>
        <source>Type a %1, as %2.</source>
        <translation>%1を入力してください（例：%2）。</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00N</source>
        <translation>30.5833 や 30 35.00N</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00E</source>
        <translation>114.2833 や 114 17.00E</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is more than one %2: type one, as %3.</source>
        <translation>&apos;%1&apos; には%2が2つ以上あります。1つだけ入力してください（例：%3）。</translation>
    </message>
    <message>
        <source>Only one angle: a position is a latitude and a longitude, as 30.5833, 114.2833.</source>
        <translation>角度が1つだけです。位置は緯度と経度です（例：30.5833, 114.2833）。</translation>
    </message>
    <message>
        <source>Which numbers are the latitude in &apos;%1&apos;? Put a comma between the latitude and the longitude.</source>
        <translation>&apos;%1&apos; のどの数値が緯度ですか？緯度と経度の間にコンマを入れてください。</translation>
    </message>
    <message>
        <source>Type a position: a latitude and a longitude, as 30.5833, 114.2833, or a locator, as OL72.</source>
        <translation>位置を入力してください。緯度と経度（例：30.5833, 114.2833）か、グリッドロケーター（例：OL72）です。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; reads as %2 angles: a position is a latitude and a longitude. Put a comma between the two.</source>
        <translation>&apos;%1&apos; は角度 %2 個と読めます。位置は緯度と経度です。2つの間にコンマを入れてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2: a comma between digits is a decimal comma, as in 52,52. To give the latitude and the longitude together, put a space or a semicolon after the comma between them, as 52.52, 13.40.</source>
        <translation>&apos;%1&apos; は%2ではありません。数字の間のコンマは 52,52 のように小数点のコンマとみなします。緯度と経度をまとめて入力するには、52.52, 13.40 のように、その間のコンマの後に空白かセミコロンを入れてください。</translation>
    </message>
    <message>
        <source>Write decimals with a point, as 30.5833, 114.2833, or put a semicolon between the latitude and the longitude, as 30,5833; 114,2833.</source>
        <translation>小数は 30.5833, 114.2833 のように小数点で書くか、30,5833; 114,2833 のように緯度と経度の間にセミコロンを入れてください。</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; has %n numbers: an angle has degrees, minutes and seconds at most. Put a comma between the latitude and the longitude.</source>
        <translation>
            <numerusform>&apos;%1&apos; には数値が %n 個あります。角度は度・分・秒までです。緯度と経度の間にコンマを入れてください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesOrigin</name>
    <message>
        <source>Read from %1 at %2</source>
        <translation>%2 に %1 から読み込み</translation>
    </message>
    <message>
        <source>Opened from %1</source>
        <translation>%1 から開いた</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存</translation>
    </message>
    <message>
        <source>Factory values</source>
        <translation>工場出荷時の値</translation>
    </message>
    <message>
        <source>written to %1 at %2</source>
        <translation>%2 に %1 へ書き込み</translation>
    </message>
    <message>
        <source>Typed by hand</source>
        <translation>手入力</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>編集済み</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>The tracker holds every value written.</source>
        <translation>書き込んだ値はすべてトラッカーに保存されています。</translation>
    </message>
    <message>
        <source>same</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <translation>相違</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未送信</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differs: %2</source>
        <translation>
            <numerusform>%1 個中 %n 個の値が異なります：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differ: %2</source>
        <translation>
            <numerusform>%1 個中 %n 個の値が異なります：%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>書き込んだ値</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>Write Error , </source>
        <translation>書き込みエラー：</translation>
    </message>
    <message>
        <source>Callsigh must be more than three character</source>
        <translatorcomment>The check takes three characters or more, so it is said as 3文字以上.</translatorcomment>
        <translation>呼出符号は3文字以上でなければなりません</translation>
    </message>
    <message>
        <source>%1 Value Must be one character .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 の値は1文字でなければなりません。</translation>
    </message>
    <message>
        <source>%1 holds a character the tracker cannot take .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 にトラッカーが受け付けない文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 Value Must be %2-%3 .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 の値は %2-%3 でなければなりません。</translation>
    </message>
    <message>
        <source>Delay Time Value Must be %2-%3 .</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>「間隔」の値は %2-%3 でなければなりません。</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be %2 ---%3 Between</source>
        <extracomment>%2 and %3 are the lowest and the highest offset, as -45 and 45.</extracomment>
        <translation>経度と緯度の値は %2 から %3 の間でなければなりません</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be %4 .</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx.</extracomment>
        <translation>「送受信」の値は %4 の形式でなければなりません。</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>初期値読込</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>設定読込</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>設定書込</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>通信...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>言語の選択を次回起動用に保存できません：%1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>。最近使ったファイルに記録できません：%1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>まだ開いたり保存したりしたファイルはありません</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 はもうありません。一覧から外します。</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>位置...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>座標またはグリッドロケーターから仮想GPSの位置を作成（%1）</translation>
    </message>
    <message>
        <source>Verify</source>
        <translatorcomment>Close call: 照合 rather than ベリファイ (the ROM writers&apos; word): it says what the button does.</translatorcomment>
        <translation>照合</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>トラッカーを読み戻し、書き込んだ値と照合（%1）</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>照合は実行中の読み込みまたは書き込みが終わるまで待ちます。</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>シンボル：%1（%2）</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>、通常 SSID なし</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> （他 %1 件：ここを指すと全部読めます）</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> （他 %1 件）</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>名前でシンボルを選択...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>シンボルを選択</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>APRS 周波数</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>シンボルを選択...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 名前で別のシンボルを選択（%2）</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

クリックすると「%2」欄へ移動します。</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>終了は書き込みが終わるまで待ちます。</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>閉じる操作は書き込みが終わるまで待ちます。</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> （%1 として保存）</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> （バックアップなし：%1）</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>接続直後：%1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 が接続されました</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>表示中の設定は手で変更され、書き込みも保存もされていません。置き換えますか？</translation>
    </message>
    <message>
        <source>, SSID -%1 suggested</source>
        <translation>、推奨 SSID -%1</translation>
    </message>
    <message>
        <source>The next start may still speak the language chosen before: %1</source>
        <translation>次回の起動では以前に選んだ言語のままになる可能性があります：%1</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved: leaving drops them.</source>
        <translation>表示中の設定は手で変更され、書き込みも保存もされていません。終了すると失われます。</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 を一覧から外します：%2。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>設定読込(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>トラッカー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>設定書込(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>照合(&amp;V)</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>初期値読込(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Traffic...</source>
        <translation>通信(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;APRS</source>
        <translation>APRS(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>シンボル(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Position...</source>
        <translation>位置(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Frequencies...</source>
        <translation>周波数(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About rq817-config</source>
        <translation>rq817-config について(&amp;A)</translation>
    </message>
    <message>
        <source>No manual is installed: %1 is in none of %2.</source>
        <translation>マニュアルがインストールされていません：%1 は %2 のどこにもありません。</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: the desktop has no program for it.</source>
        <translation>マニュアル %1 を開けませんでした：デスクトップにこれを開くプログラムがありません。</translation>
    </message>
    <message>
        <source>No tracker version: none has been read yet, or the last read brought none.</source>
        <translation>トラッカーのバージョンがありません：まだ読み込んでいないか、前回の読み込みでバージョンが得られませんでした。</translation>
    </message>
    <message>
        <source>The tracker read last reported: %1</source>
        <translation>前回読み込んだトラッカーが報告したバージョン：%1</translation>
    </message>
    <message>
        <source>About rq817-config</source>
        <translation>rq817-config について</translation>
    </message>
    <message>
        <source>%1

Configures the RQ817 APRS tracker over its serial cable.

Released under the MIT License: free to use, change and pass on, with no warranty.

%2</source>
        <translation>%1

RQ817 APRS トラッカーをシリアルケーブル経由で設定します。

MIT ライセンスで公開しています。自由に使用、変更、再配布できます。無保証です。

%2</translation>
    </message>
    <message>
        <source>Plot smart &amp;beaconing...</source>
        <translation>スマートビーコニングのグラフ(&amp;B)...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (%1)</source>
        <translation>ファイルに保存した設定を表示（%1）</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (%1)</source>
        <translation>表示中の設定をファイルに保存（%1）</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (%1)</source>
        <translation>ケーブルを双方向に流れる内容（%1）</translation>
    </message>
    <message>
        <source>The %1 box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <extracomment>%1 is the Symbol field&apos;s caption.</extracomment>
        <translation>%1 欄は / か \ だけなので、重ね文字は設定できません。固定位置のテキストなら設定できます。</translation>
    </message>
    <message>
        <source>The %1 and %2 boxes name no APRS symbol.</source>
        <extracomment>%1 and %2 are the Symbol and Overlay fields&apos; captions.</extracomment>
        <translation>%1 欄と %2 欄が APRS シンボルを示していません。</translation>
    </message>
    <message>
        <source>The settings files used last (%1)</source>
        <translation>最近使った設定ファイル（%1）</translation>
    </message>
    <message>
        <source>&amp;Whole status line</source>
        <translation>ステータス行の全文(&amp;W)</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>なし：1/100 分まで</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 桁：1/10 分まで</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 桁：1 分まで</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 桁：10 分まで</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 桁：1 度まで</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>グリッドロケーター</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>緯度(&amp;A)：</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>経度(&amp;O)：</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>グリッドロケーター(&amp;C)：</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>10 進の度（30.5833, -70.25）、度と分（30 35.00 N, 114 17.00 E）、または 4・6・8 文字のグリッドロケーター（OM70do）。グリッドロケーターではその中心を位置とします。</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>拡大地図</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>シンボルとテキスト</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>シンボルテーブルまたは重ね文字</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>シンボルコード</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>選択(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>シンボル(&amp;S)：</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>メッセージを受ける(&amp;M)（テキストは = で始まる）</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>あいまいさ(&amp;B)：</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>出力・高さ・利得</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>送信する（PHG 拡張）(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>出力(&amp;P)：</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>高さの単位</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>平均地表からの高さ(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>利得(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D)：</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>位置テキスト</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト：</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>位置欄の「%1」は位置ではありません：%2 欄を変更すると新しい位置になります。</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/（プライマリ）、\（代替）、または重ね文字 0〜9、A〜Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>シンボルテーブルがありません：%1 を指定してください。</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>シンボルコードがありません：! から ~ の 1 文字を指定してください。</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>シンボルテーブル「%1」は %2 のいずれでもありません。</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>シンボルコード「%1」は ! から ~ の文字ではありません。</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>%1 として送信：%2。</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>PHG 拡張なし：テキストはシンボルで終わります。</translation>
    </message>
    <message>
        <source>After the symbol</source>
        <translation>シンボルの後</translation>
    </message>
    <message>
        <source>A&amp;fter the symbol:</source>
        <translation>シンボルの後(&amp;F)：</translation>
    </message>
    <message>
        <source>Kept as it is: another extension (course and speed as 088/036, range as RNG0050) or a comment.</source>
        <translation>そのまま保持します：他の拡張（進路と速度なら 088/036、範囲なら RNG0050）またはコメント。</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>The text after the symbol begins with the extension %1, and a position carries one: uncheck PHG or remove %1.</source>
        <translation>シンボルの後のテキストが拡張 %1 で始まっていますが、位置に付けられる拡張は 1 つだけです：PHG のチェックを外すか、%1 を削除してください。</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>コメント「%1」</translation>
    </message>
    <message>
        <source>Omni</source>
        <comment>PHG direction: all round</comment>
        <translation>無指向性</translation>
    </message>
    <message>
        <source>N</source>
        <comment>PHG direction: compass point</comment>
        <translation>北</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>PHG direction: compass point</comment>
        <translation>北東</translation>
    </message>
    <message>
        <source>E</source>
        <comment>PHG direction: compass point</comment>
        <translation>東</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>PHG direction: compass point</comment>
        <translation>南東</translation>
    </message>
    <message>
        <source>S</source>
        <comment>PHG direction: compass point</comment>
        <translation>南</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>PHG direction: compass point</comment>
        <translation>南西</translation>
    </message>
    <message>
        <source>W</source>
        <comment>PHG direction: compass point</comment>
        <translation>西</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>PHG direction: compass point</comment>
        <translation>北西</translation>
    </message>
    <message numerus="yes">
        <source>The text would have %n characters; the position box holds %1.</source>
        <translation>
            <numerusform>テキストは %n 文字になります。位置欄には %1 文字までです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::Shutdown</name>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>終了しますか？</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>終了しますか？</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>速度（トラッカーの単位）</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>ビーコン間隔</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>間隔（トラッカーの単位）</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>ビーコンを送る進路変化</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>スマートビーコニングのグラフ</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>速度 %2 以下では %1 ごと、速度 %4 以上では %3 ごと、その間では %3 × %4 / 速度 ごとにビーコンを送ります（速度と時間はトラッカーの単位）。進路が %5° + %6 / 速度 を超えて変わると旋回でも送りますが、%7 に 1 回までです。180° を超えると旋回では送れません。</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> 表示中の送信モード %1 はこれらの値でビーコンを送りません。</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>APRS シンボルを選択</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>名前またはコードを入力（例：car、/k）</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>シンボルを検索</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S)：</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>APRS シンボル</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>重ね文字</translation>
    </message>
    <message>
        <source>&amp;Overlay (0-9, A-Z):</source>
        <translation>重ね文字(&amp;O)（0-9、A-Z）：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>「%1」に一致するシンボルはありません。</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>重ね文字を付けられるのは代替テーブル（\）のシンボルだけです。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n 個のシンボル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol matches</source>
        <translation>
            <numerusform>%n 個のシンボルが一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbols match</source>
        <translation>
            <numerusform>%n 個のシンボルが一致</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TextBox</name>
    <message>
        <source>Nothing was pasted: %1 takes digits only.</source>
        <translation>何も貼り付けませんでした：%1 は数字だけを受け付けます。</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one line of text, without tabs.</source>
        <translation>何も貼り付けませんでした：%1 はタブを含まない 1 行のテキストだけを受け付けます。</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one character.</source>
        <translation>何も貼り付けませんでした：%1 は 1 文字だけを受け付けます。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %1 takes up to %n characters.</source>
        <translation>
            <numerusform>何も貼り付けませんでした：%1 は %n 文字までです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>ポートの通信</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>書き込んだ値とトラッカーが持つ値</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>書き込んだ値</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>前回の照合ではトラッカーを読めませんでした。これはその前の照合の値です。</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>、グリッドロケーター %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>世界地図</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>クリックするとその場所を位置にします</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>マーク：%1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>位置はマークされていません</translation>
    </message>
</context>
</TS>
