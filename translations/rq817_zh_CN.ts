<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Angles</name>
    <message>
        <source>latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>the south</source>
        <translation>南半球</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>the west</source>
        <translation>西半球</translation>
    </message>
</context>
<context>
    <name>AprsAdvice</name>
    <message>
        <source>no SSID</source>
        <translation>无 SSID</translation>
    </message>
    <message>
        <source>the %1 symbol</source>
        <translation>图标“%1”</translation>
    </message>
    <message>
        <source>high-altitude mode</source>
        <translation>高空模式</translation>
    </message>
    <message>
        <source>%1 is unusual for a %2, which usually goes with %3.</source>
        <translation>%1 对于“%2”并不常见，它通常使用%3。</translation>
    </message>
    <message>
        <source>For a %1 the APRS SSID suggestions offer %2; %3 is fine too: it is a suggestion, not a rule.</source>
        <translation>对于“%1”，APRS 的 SSID 建议为 %2；用 %3 也可以：这只是建议，不是规定。</translation>
    </message>
    <message>
        <source>Symbol code %1 is a TNC stream switch: TNCs and digipeaters may cut the packet there, so no APRS symbol uses it; choose another.</source>
        <translation>图标代码 %1 是 TNC 流切换字符：TNC 和数字中继可能在此处截断数据包，因此没有 APRS 图标使用它；请另选一个。</translation>
    </message>
    <message>
        <source>The symbol %1 marks a repeater on the map; a tracker usually sends the symbol of what carries it, as /&gt; car or /[ person.</source>
        <translation>图标 %1 在地图上表示中继台；追踪器通常发送其载体的图标，如 /&gt; 汽车或 /[ 行人。</translation>
    </message>
    <message>
        <source>%1 %2 is discouraged with %3: from high up, every digipeater in range hears the station; use no path or WIDE2-1 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol or high-altitude mode.</extracomment>
        <translation>使用%3时不建议把%1设为 %2：从高处发射时，范围内的每个数字中继都能收到该电台；请不设中继路径，或最多用 WIDE2-1。</translation>
    </message>
    <message>
        <source>%1 %2 asks fill-in digipeaters, which serve mobiles; a fixed station (%3) usually sends WIDE2-1, WIDE2-2 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol&apos;s name.</extracomment>
        <translation>%1 %2 会请求补盲数字中继，它们为移动台服务；固定台（%3）通常用 WIDE2-1，最多 WIDE2-2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 takes %n hops: use that only where the area needs it; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value.</extracomment>
        <translation>
            <numerusform>%1 %2 需要 %n 跳：只在当地确有需要时使用；大多数移动台用 WIDE1-1 WIDE2-1 即可。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is on, but the fixed position is no APRS position, so receivers may not place the station: %2</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 why the position is none.</extracomment>
        <translation>“%1”已勾选，但固定位置不是 APRS 位置，接收方可能无法在地图上标出该电台：%2</translation>
    </message>
    <message>
        <source>With %1 on, the tracker sends the fixed position&apos;s symbol %2, not the %3 box&apos;s %4: change it in the fixed position.</source>
        <extracomment>%1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.</extracomment>
        <translation>勾选“%1”时，追踪器发送的是固定位置的图标 %2，而不是“%3”框中的 %4：请在固定位置中修改。</translation>
    </message>
    <message>
        <source>%1 %2 is under 60: if the tracker counts seconds, it beacons more than once a minute at speed, which crowds the channel.</source>
        <extracomment>%1 is the Fast rate field&apos;s caption, %2 its value.</extracomment>
        <translation>%1 %2 小于 60：若追踪器以秒计，高速时每分钟会发送多次信标，使信道拥挤。</translation>
    </message>
</context>
<context>
    <name>AprsFrequencies</name>
    <message>
        <source>North America, Chile, Colombia, Indonesia, Malaysia</source>
        <translation>北美、智利、哥伦比亚、印度尼西亚、马来西亚</translation>
    </message>
    <message>
        <source>Europe, Russia, South Africa</source>
        <translation>欧洲、俄罗斯、南非</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message>
        <source>China, Hong Kong, Taiwan</source>
        <translation>中国大陆、香港、台湾</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Argentina, Uruguay</source>
        <translation>阿根廷、乌拉圭</translation>
    </message>
    <message>
        <source>the ISS (path ARISS)</source>
        <translation>国际空间站（中继路径 ARISS）</translation>
    </message>
    <message>
        <source>Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).</source>
        <translation>频率 %1 MHz 不在 2 米波段内（144 至 148 MHz）。</translation>
    </message>
    <message>
        <source>Frequency %1 MHz is no region&apos;s APRS frequency.</source>
        <translation>频率 %1 MHz 不是任何地区的 APRS 频率。</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰国</translation>
    </message>
</context>
<context>
    <name>AprsPosition</name>
    <message>
        <source>In the %1 the hemisphere letter is missing: it ends in %2 or %3, not &apos;%4&apos;.</source>
        <translation>%1 缺少半球字母：应以 %2 或 %3 结尾，而不是“%4”。</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where its decimal point belongs.</source>
        <translation>%1 在小数点的位置上是“%2”。</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where a digit belongs.</source>
        <translation>%1 在应为数字的位置上是“%2”。</translation>
    </message>
    <message>
        <source>The %1 has a digit after a blank: only its last digits may be blanks.</source>
        <translation>%1 在空格之后还有数字：只有末尾的数字可以是空格。</translation>
    </message>
    <message>
        <source>%1 minutes over 59: %2.</source>
        <translation>%1 的分超过 59：%2。</translation>
    </message>
    <message>
        <source>%1 over %2 degrees: %3.</source>
        <translation>%1 超过 %2 度：%3。</translation>
    </message>
    <message>
        <source>A position begins with ! or =, not &apos;%1&apos;.</source>
        <translation>位置以 ! 或 = 开头，而不是“%1”。</translation>
    </message>
    <message>
        <source>The symbol table is &apos;%1&apos;: it is / or \ or an overlay, 0 to 9 or A to Z.</source>
        <translation>图标表为“%1”：应为 / 或 \，或叠加字符 0 到 9、A 到 Z。</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is not a printable character.</source>
        <translation>图标代码“%1”不是可打印字符。</translation>
    </message>
    <message>
        <source>A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.</source>
        <translation>网格定位有 4、6 或 8 个字符，例如 JO62 或 JO62qm；此处为 %1 个。</translation>
    </message>
    <message>
        <source>a letter A to R</source>
        <translation>A 到 R 的字母</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>a letter A to X</source>
        <translation>A 到 X 的字母</translation>
    </message>
    <message>
        <source>Character %1 of the locator, &apos;%2&apos;, is not %3.</source>
        <translation>网格定位的第 %1 个字符“%2”不是%3。</translation>
    </message>
    <message>
        <source>Too short: a position has at least %1 characters, up to its symbol code; this one has %2.</source>
        <translation>太短：位置到图标代码为止至少有 %1 个字符；此处为 %2 个。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no PHG extension: that is PHG and four digits.</source>
        <translation>“%1”不是 PHG 扩展：PHG 扩展为 PHG 加四位数字。</translation>
    </message>
    <message numerus="yes">
        <source>The longitude has %n blanks and the latitude %1: they blank the same digits.</source>
        <translation>
            <numerusform>经度有 %n 个空格而纬度有 %1 个：二者应空出相同的位数。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>“%1”，不是 APRS 图标</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>固定位置（虚拟GPS %1）：%2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  不是 APRS 位置：%1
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
        <translation>  度分：%1
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translatorcomment>Maidenhead locator; hams also say 网格坐标 or 梅登黑德网格: unsure which is more usual. Chosen: 网格定位 everywhere, as the position editor&apos;s caption (the file had five names for it).</translatorcomment>
        <translation>  网格定位：%1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  图标：%1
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
        <translatorcomment>APRS messaging capability (= symbol); 支持消息 would also do.</translatorcomment>
        <translation>  接收消息（=）
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  不接收消息（!）
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>图标：%1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>建议：%1
</translation>
    </message>
    <message>
        <source>  Extension %1: %2
</source>
        <translation>  扩展 %1：%2
</translation>
    </message>
    <message>
        <source>  Comment: &quot;%1&quot;
</source>
        <translation>  注释：“%1”
</translation>
    </message>
    <message numerus="yes">
        <source>  Ambiguity: the last %n digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>
            <numerusform>  模糊度：最后 %n 位数字为空格；位置取其留空区域的西南角
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsSymbols</name>
    <message>
        <source>police, sheriff</source>
        <translation>警察、治安官</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>数字中继</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX 集群</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>短波网关</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>小型飞机</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>移动卫星站</translation>
    </message>
    <message>
        <source>wheelchair (handicapped)</source>
        <translation>轮椅（残障人士）</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>雪地摩托</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>红十字会</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>童子军</translation>
    </message>
    <message>
        <source>house (QTH)</source>
        <translation>住宅（QTH）</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>red dot</source>
        <translation>红点</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>圆圈（已废弃）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 1)</source>
        <translation>未分配（编号圆圈 1）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 2)</source>
        <translation>未分配（编号圆圈 2）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 3)</source>
        <translation>未分配（编号圆圈 3）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 4)</source>
        <translation>未分配（编号圆圈 4）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 5)</source>
        <translation>未分配（编号圆圈 5）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 6)</source>
        <translation>未分配（编号圆圈 6）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 7)</source>
        <translation>未分配（编号圆圈 7）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 8)</source>
        <translation>未分配（编号圆圈 8）</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 9)</source>
        <translation>未分配（编号圆圈 9）</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>火灾</translation>
    </message>
    <message>
        <source>campground (portable operation)</source>
        <translation>营地（便携操作）</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>火车头</translation>
    </message>
    <message>
        <source>car</source>
        <translation>汽车</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>hurricane future prediction (dot)</source>
        <translation>飓风未来预测（点）</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>救助站</translation>
    </message>
    <message>
        <source>BBS or PBBS</source>
        <translation>BBS 或 PBBS</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>独木舟</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>eyeball (events)</source>
        <translation>眼球（活动）</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>农用车（拖拉机）</translation>
    </message>
    <message>
        <source>grid square (6 characters)</source>
        <translation>网格方块（6 字符）</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>酒店</translation>
    </message>
    <message>
        <source>TCP/IP on-air network station</source>
        <translation>空中 TCP/IP 网络站</translation>
    </message>
    <message>
        <source>school</source>
        <translation>学校</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>电脑用户</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>NTS 电台</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>气球</translation>
    </message>
    <message>
        <source>police</source>
        <translation>警察</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>房车</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>航天飞机</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>公共汽车</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV（业余电视）</translation>
    </message>
    <message>
        <source>National Weather Service site</source>
        <translation>国家气象局站点</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>yacht (sail)</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>human/person (jogger)</source>
        <translation>行人（慢跑者）</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>三角形（测向站）</translation>
    </message>
    <message>
        <source>mail, post office</source>
        <translation>邮件、邮局</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>大型飞机</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>气象站</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>碟形天线</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>救护车</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>事故指挥所</translation>
    </message>
    <message>
        <source>fire department</source>
        <translation>消防局</translation>
    </message>
    <message>
        <source>horse (equestrian)</source>
        <translation>马（马术）</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>消防车</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>滑翔机</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>医院</translation>
    </message>
    <message>
        <source>IOTA (islands on the air)</source>
        <translation>IOTA（岛屿通联）</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>吉普车</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>卡车</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>笔记本电脑</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>Mic-E 中继台</translation>
    </message>
    <message>
        <source>node (black bull&apos;s-eye)</source>
        <translation>节点（黑色靶心）</translation>
    </message>
    <message>
        <source>EOC (emergency operations centre)</source>
        <translation>EOC（应急指挥中心）</translation>
    </message>
    <message>
        <source>rover (dog)</source>
        <translatorcomment>rover (dog): APRS symbol whose picture is a dog; 移动者 is a guess. Chosen: 漫游者, the usual rendering of rover; the picture is a dog.</translatorcomment>
        <translation>漫游者（狗）</translation>
    </message>
    <message>
        <source>grid square shown above 128 miles</source>
        <translation>网格方块（128 英里以上显示）</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>中继台</translation>
    </message>
    <message>
        <source>ship (power boat)</source>
        <translation>船（动力艇）</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translatorcomment>glossary-skip: Stop: a truck stop is a roadside service area, not the Stop button.</translatorcomment>
        <translation>卡车服务站</translation>
    </message>
    <message>
        <source>truck (18 wheeler)</source>
        <translation>卡车（18 轮）</translation>
    </message>
    <message>
        <source>van</source>
        <translation>厢式车</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>供水站</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS（Unix）</translation>
    </message>
    <message>
        <source>Yagi antenna at QTH</source>
        <translation>QTH 的八木天线</translation>
    </message>
    <message>
        <source>TNC stream switch</source>
        <translatorcomment>TNC stream switch: no settled Chinese term known; 流切换 is a literal rendering.</translatorcomment>
        <translation>TNC 流切换</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translatorcomment>叠加字符 for the overlay character of an APRS symbol: unsure of the usual term. Chosen: 叠加字符 throughout, also for the main window&apos;s Overlay caption.</translatorcomment>
        <translation>%1（叠加字符 %2）</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>紧急情况</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>数字中继（绿星）</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>银行或 ATM</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>发电厂</translation>
    </message>
    <message>
        <source>gateway (IGate)</source>
        <translation>网关（IGate）</translation>
    </message>
    <message>
        <source>crash or incident site</source>
        <translation>坠机或事故现场</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>多云</translation>
    </message>
    <message>
        <source>Firenet MEO, MODIS earth observation</source>
        <translation>Firenet MEO、MODIS 地球观测</translation>
    </message>
    <message>
        <source>church</source>
        <translation>教堂</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>女童子军</translation>
    </message>
    <message>
        <source>ambiguous (big question mark)</source>
        <translation>不明确（大问号）</translation>
    </message>
    <message>
        <source>destination waypoint</source>
        <translation>目的地航点</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>圆圈（IRLP、EchoLink、WIRES）</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>802.11 或其他网络节点</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>加油站</translation>
    </message>
    <message>
        <source>park, picnic area</source>
        <translation>公园、野餐区</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>预警（气象旗）</translation>
    </message>
    <message>
        <source>car or other vehicle</source>
        <translation>汽车或其他车辆</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>信息亭</translation>
    </message>
    <message>
        <source>hurricane, tropical storm</source>
        <translation>飓风、热带风暴</translation>
    </message>
    <message>
        <source>box (DTMF, RFID, XO)</source>
        <translation>方框（DTMF、RFID、XO）</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>海岸警卫队</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>车站、仓库</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>烟雾</translation>
    </message>
    <message>
        <source>haze, hazard</source>
        <translation>霾、危险</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>阵雨</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>建伍手持台</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>灯塔</translation>
    </message>
    <message>
        <source>MARS (Military Auxiliary Radio System)</source>
        <translation>MARS（军事辅助无线电系统）</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>航标浮标</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>停车场</translation>
    </message>
    <message>
        <source>earthquake</source>
        <translation>地震</translation>
    </message>
    <message>
        <source>restaurant</source>
        <translation>餐馆</translation>
    </message>
    <message>
        <source>satellite, PACSAT</source>
        <translation>卫星、PACSAT</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>雷暴</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>VORTAC 导航台</translation>
    </message>
    <message>
        <source>National Weather Service site (green)</source>
        <translation>国家气象局站点（绿色）</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>药店</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>电台与设备</translation>
    </message>
    <message>
        <source>wall cloud, or people by overlay</source>
        <translation>墙云，或以叠加字符表示人员</translation>
    </message>
    <message>
        <source>GPS device</source>
        <translation>GPS 设备</translation>
    </message>
    <message>
        <source>other aircraft</source>
        <translation>其他航空器</translation>
    </message>
    <message>
        <source>weather site</source>
        <translation>气象站点</translation>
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
        <translation>民防三角（RACES、SATERN）</translation>
    </message>
    <message>
        <source>DX spot by callsign</source>
        <translation>按呼号的 DX 报告</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>雨夹雪</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>漏斗云</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>大风旗</translation>
    </message>
    <message>
        <source>store, hamfest</source>
        <translation>商店、业余无线电集市</translation>
    </message>
    <message>
        <source>box or point of interest</source>
        <translation>方框或兴趣点</translation>
    </message>
    <message>
        <source>work zone (steam shovel)</source>
        <translation>施工区（挖掘机）</translation>
    </message>
    <message>
        <source>special vehicle (SUV, ATV, 4x4)</source>
        <translation>特种车辆（SUV、全地形车、四驱）</translation>
    </message>
    <message>
        <source>area (box, circle, line)</source>
        <translation>区域（方框、圆圈、线）</translation>
    </message>
    <message>
        <source>value sign (3-digit display)</source>
        <translation>数值标志（3 位显示）</translation>
    </message>
    <message>
        <source>triangle (for overlays)</source>
        <translation>三角形（用于叠加字符）</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>小圆圈</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>洗手间</translation>
    </message>
    <message>
        <source>ship or other boat</source>
        <translation>船或其他船只</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>龙卷风</translation>
    </message>
    <message>
        <source>truck (for overlays)</source>
        <translation>卡车（用于叠加字符）</translation>
    </message>
    <message>
        <source>van (for overlays)</source>
        <translation>厢式车（用于叠加字符）</translation>
    </message>
    <message>
        <source>flooding, avalanche, landslide</source>
        <translation>洪水、雪崩、山体滑坡</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>残骸或障碍物</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter</source>
        <translation>避难所</translation>
    </message>
    <message>
        <source>HF house (house with HF antenna)</source>
        <translation>短波住宅（带短波天线的住宅）</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>autonomous aircraft</source>
        <translation>自主飞行器</translation>
    </message>
    <message>
        <source>drone</source>
        <translation>无人机</translation>
    </message>
    <message>
        <source>electric aircraft</source>
        <translation>电动飞机</translation>
    </message>
    <message>
        <source>hovercraft</source>
        <translation>气垫船</translation>
    </message>
    <message>
        <source>jet</source>
        <translation>喷气式飞机</translation>
    </message>
    <message>
        <source>missile</source>
        <translation>导弹</translation>
    </message>
    <message>
        <source>propeller aircraft</source>
        <translation>螺旋桨飞机</translation>
    </message>
    <message>
        <source>remotely piloted aircraft</source>
        <translation>遥控飞机</translation>
    </message>
    <message>
        <source>solar powered aircraft</source>
        <translation>太阳能飞机</translation>
    </message>
    <message>
        <source>vertical takeoff aircraft</source>
        <translation>垂直起降飞机</translation>
    </message>
    <message>
        <source>experimental aircraft</source>
        <translation>实验飞机</translation>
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
        <translation>RSGB（英国无线电协会）</translation>
    </message>
    <message>
        <source>RACES</source>
        <translation>RACES</translation>
    </message>
    <message>
        <source>SATERN (Salvation Army)</source>
        <translation>SATERN（救世军）</translation>
    </message>
    <message>
        <source>Winlink</source>
        <translation>Winlink</translation>
    </message>
    <message>
        <source>C4FM Yaesu repeater</source>
        <translation>八重洲 C4FM 中继台</translation>
    </message>
    <message>
        <source>blimp</source>
        <translation>飞艇</translation>
    </message>
    <message>
        <source>manned balloon</source>
        <translation>载人气球</translation>
    </message>
    <message>
        <source>tethered balloon</source>
        <translation>系留气球</translation>
    </message>
    <message>
        <source>constant pressure balloon (long duration)</source>
        <translation>定压气球（长时飞行）</translation>
    </message>
    <message>
        <source>rocket-bearing balloon (rockoon)</source>
        <translation>搭载火箭的气球（气球火箭）</translation>
    </message>
    <message>
        <source>world-round balloon</source>
        <translation>环球气球</translation>
    </message>
    <message>
        <source>mobile DTMF user</source>
        <translation>移动 DTMF 用户</translation>
    </message>
    <message>
        <source>handheld DTMF user</source>
        <translation>手持台 DTMF 用户</translation>
    </message>
    <message>
        <source>house DTMF user</source>
        <translation>住宅 DTMF 用户</translation>
    </message>
    <message>
        <source>EchoLink DTMF report</source>
        <translation>EchoLink DTMF 报告</translation>
    </message>
    <message>
        <source>IRLP DTMF report</source>
        <translation>IRLP DTMF 报告</translation>
    </message>
    <message>
        <source>RFID report</source>
        <translation>RFID 报告</translation>
    </message>
    <message>
        <source>AllStar DTMF report</source>
        <translation>AllStar DTMF 报告</translation>
    </message>
    <message>
        <source>D-STAR report</source>
        <translation>D-STAR 报告</translation>
    </message>
    <message>
        <source>OLPC laptop (XO)</source>
        <translation>OLPC 笔记本电脑（XO）</translation>
    </message>
    <message>
        <source>ham radio club</source>
        <translation>业余无线电俱乐部</translation>
    </message>
    <message>
        <source>electronics store</source>
        <translation>电子产品商店</translation>
    </message>
    <message>
        <source>hamfest</source>
        <translation>业余无线电集市</translation>
    </message>
    <message>
        <source>hardware store</source>
        <translation>五金店</translation>
    </message>
    <message>
        <source>battery electric car</source>
        <translation>纯电动汽车</translation>
    </message>
    <message>
        <source>ethanol car</source>
        <translation>乙醇汽车</translation>
    </message>
    <message>
        <source>fuel cell or hydrogen car</source>
        <translation>燃料电池或氢能汽车</translation>
    </message>
    <message>
        <source>homemade vehicle</source>
        <translation>自制车辆</translation>
    </message>
    <message>
        <source>plug-in hybrid car</source>
        <translation>插电式混合动力汽车</translation>
    </message>
    <message>
        <source>solar powered car</source>
        <translation>太阳能汽车</translation>
    </message>
    <message>
        <source>decontamination</source>
        <translation>洗消</translation>
    </message>
    <message>
        <source>SATERN mobile canteen</source>
        <translation>SATERN 流动餐车</translation>
    </message>
    <message>
        <source>airport</source>
        <translation>机场</translation>
    </message>
    <message>
        <source>ferry landing</source>
        <translation>轮渡码头</translation>
    </message>
    <message>
        <source>heliport</source>
        <translation>直升机场</translation>
    </message>
    <message>
        <source>rail depot</source>
        <translation>火车站</translation>
    </message>
    <message>
        <source>bus depot</source>
        <translation>公交总站</translation>
    </message>
    <message>
        <source>light rail or subway</source>
        <translation>轻轨或地铁</translation>
    </message>
    <message>
        <source>seaport depot</source>
        <translation>海港码头</translation>
    </message>
    <message>
        <source>WIDE1-1 digipeater</source>
        <translation>WIDE1-1 数字中继</translation>
    </message>
    <message>
        <source>alternate input digipeater</source>
        <translation>备用输入数字中继</translation>
    </message>
    <message>
        <source>emergency powered digipeater</source>
        <translation>应急电源数字中继</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>带 IGate 的数字中继</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with path trapping</source>
        <translation>带路径限制的 WIDEn-N 数字中继</translation>
    </message>
    <message>
        <source>PacComm digipeater</source>
        <translation>PacComm 数字中继</translation>
    </message>
    <message>
        <source>SSn-N digipeater</source>
        <translation>SSn-N 数字中继</translation>
    </message>
    <message>
        <source>experimental digipeater</source>
        <translation>实验数字中继</translation>
    </message>
    <message>
        <source>viscous digipeater</source>
        <translation>粘滞数字中继（延迟转发）</translation>
    </message>
    <message>
        <source>WIDEn-N, SSn-N digipeater with trapping</source>
        <translation>带路径限制的 WIDEn-N、SSn-N 数字中继</translation>
    </message>
    <message>
        <source>ELT or EPIRB (distress beacon)</source>
        <translation>ELT 或 EPIRB（遇险信标）</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>火山喷发或熔岩</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>霾</translation>
    </message>
    <message>
        <source>blowing snow</source>
        <translation>吹雪</translation>
    </message>
    <message>
        <source>blowing dust or sand</source>
        <translation>扬尘或扬沙</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>雾</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>receive-only IGate</source>
        <translation>仅接收 IGate</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>PSKmail 节点</translation>
    </message>
    <message>
        <source>transmitting IGate, 1 hop</source>
        <translation>发射型 IGate（1 跳）</translation>
    </message>
    <message>
        <source>WIRES-X</source>
        <translation>WIRES-X</translation>
    </message>
    <message>
        <source>transmitting IGate, 2 hops</source>
        <translation>发射型 IGate（2 跳）</translation>
    </message>
    <message>
        <source>AvMap G5</source>
        <translation>AvMap G5</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>甲烷危险</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>辐射探测器</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>危险废物</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>骷髅标志</translation>
    </message>
    <message>
        <source>baby on board (stroller, pram)</source>
        <translation>带婴儿（婴儿车）</translation>
    </message>
    <message>
        <source>skier</source>
        <translation>滑雪者</translation>
    </message>
    <message>
        <source>runner</source>
        <translation>跑步者</translation>
    </message>
    <message>
        <source>hiker</source>
        <translation>徒步者</translation>
    </message>
    <message>
        <source>house on 50 Hz power</source>
        <translation>住宅（50 Hz 供电）</translation>
    </message>
    <message>
        <source>house on 60 Hz power</source>
        <translation>住宅（60 Hz 供电）</translation>
    </message>
    <message>
        <source>house on battery or off grid</source>
        <translation>住宅（电池或离网供电）</translation>
    </message>
    <message>
        <source>house on combined renewable power</source>
        <translation>住宅（多种可再生能源供电）</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>住宅（应急供电）</translation>
    </message>
    <message>
        <source>house on geothermal power</source>
        <translation>住宅（地热供电）</translation>
    </message>
    <message>
        <source>house on hydro power</source>
        <translation>住宅（水力供电）</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>住宅（有人值守）</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>住宅（太阳能供电）</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>住宅（风能供电）</translation>
    </message>
    <message>
        <source>automobile crash site</source>
        <translation>车祸现场</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>危险品事故</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>多车相撞现场</translation>
    </message>
    <message>
        <source>pile-up</source>
        <translation>连环追尾</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>卡车事故</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>AllStar 节点</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>EchoLink 节点</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>IRLP 中继台</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>集结区</translation>
    </message>
    <message>
        <source>EchoLink and IRLP (VoIP)</source>
        <translation>EchoLink 和 IRLP（VoIP）</translation>
    </message>
    <message>
        <source>WIRES (Yaesu VoIP)</source>
        <translation>WIRES（八重洲 VoIP）</translation>
    </message>
    <message>
        <source>802.11 network node</source>
        <translation>802.11 网络节点</translation>
    </message>
    <message>
        <source>802.11g network node</source>
        <translation>802.11g 网络节点</translation>
    </message>
    <message>
        <source>Field Day</source>
        <translation>野外日</translation>
    </message>
    <message>
        <source>Islands on the Air</source>
        <translation>岛屿通联</translation>
    </message>
    <message>
        <source>Summits on the Air</source>
        <translation>山顶通联</translation>
    </message>
    <message>
        <source>WOTA</source>
        <translation>WOTA</translation>
    </message>
    <message>
        <source>coal power plant</source>
        <translation>燃煤电厂</translation>
    </message>
    <message>
        <source>emergency power plant</source>
        <translation>应急电厂</translation>
    </message>
    <message>
        <source>geothermal power plant</source>
        <translation>地热电厂</translation>
    </message>
    <message>
        <source>hydroelectric power plant</source>
        <translation>水电站</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>核电站</translation>
    </message>
    <message>
        <source>portable power</source>
        <translation>便携电源</translation>
    </message>
    <message>
        <source>renewable power plant</source>
        <translation>可再生能源电厂</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>太阳能电站</translation>
    </message>
    <message>
        <source>turbine power plant</source>
        <translation>涡轮机电厂</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>风电场</translation>
    </message>
    <message>
        <source>bus-rail, trolley or streetcar</source>
        <translation>导轨巴士、电车或有轨电车</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>通勤列车</translation>
    </message>
    <message>
        <source>diesel train</source>
        <translation>柴油列车</translation>
    </message>
    <message>
        <source>electric train</source>
        <translation>电力列车</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>货运列车</translation>
    </message>
    <message>
        <source>gondola</source>
        <translation>缆车（吊厢）</translation>
    </message>
    <message>
        <source>high-speed rail</source>
        <translation>高速铁路</translation>
    </message>
    <message>
        <source>inclined rail</source>
        <translation>斜坡铁路（缆索铁路）</translation>
    </message>
    <message>
        <source>elevated rail</source>
        <translation>高架铁路</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>单轨铁路</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>旅客列车</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>蒸汽火车</translation>
    </message>
    <message>
        <source>rail terminal (station)</source>
        <translation>铁路终点站（车站）</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>地铁</translation>
    </message>
    <message>
        <source>excursion train</source>
        <translation>旅游列车</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>Alinco 电台</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>Byonics 设备</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>艾可慕电台</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>建伍电台</translation>
    </message>
    <message>
        <source>Yaesu or Standard radio</source>
        <translation>八重洲或 Standard 电台</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>四驱车</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>ATV（全地形车）</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>诊所</translation>
    </message>
    <message>
        <source>shelter with emergency power</source>
        <translation>有应急电源的避难所</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>政府大楼</translation>
    </message>
    <message>
        <source>morgue</source>
        <translation>遗体安置处</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>检伤分类</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>沉船</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>游艇</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>货船</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>潜水船</translation>
    </message>
    <message>
        <source>emergency or medical transport boat</source>
        <translation>急救或医疗运输船</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>渔船</translation>
    </message>
    <message>
        <source>high-speed craft</source>
        <translation>高速船</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>水上摩托</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>执法船</translation>
    </message>
    <message>
        <source>military ship</source>
        <translation>军舰</translation>
    </message>
    <message>
        <source>oil rig</source>
        <translation>石油钻井平台</translation>
    </message>
    <message>
        <source>pilot boat</source>
        <translation>引航船</translation>
    </message>
    <message>
        <source>torpedo</source>
        <translation>鱼雷</translation>
    </message>
    <message>
        <source>search and rescue boat</source>
        <translation>搜救船</translation>
    </message>
    <message>
        <source>tug</source>
        <translation>拖船</translation>
    </message>
    <message>
        <source>submarine or underwater operations</source>
        <translation>潜艇或水下作业</translation>
    </message>
    <message>
        <source>wing-in-ground-effect craft</source>
        <translation>地效飞行器</translation>
    </message>
    <message>
        <source>passenger ship (ferry)</source>
        <translation>客船（渡轮）</translation>
    </message>
    <message>
        <source>large sailing ship</source>
        <translation>大型帆船</translation>
    </message>
    <message>
        <source>bulldozer, construction vehicle</source>
        <translation>推土机、工程车辆</translation>
    </message>
    <message>
        <source>gas truck</source>
        <translation>燃气运输车</translation>
    </message>
    <message>
        <source>snowplough</source>
        <translation>除雪车</translation>
    </message>
    <message>
        <source>tanker truck</source>
        <translation>罐车</translation>
    </message>
    <message>
        <source>chlorine tanker</source>
        <translation>氯气罐车</translation>
    </message>
    <message>
        <source>hazardous goods truck</source>
        <translation>危险品运输车</translation>
    </message>
    <message>
        <source>avalanche</source>
        <translation>雪崩</translation>
    </message>
    <message>
        <source>green flood gauge</source>
        <translation>洪水水位计（绿色）</translation>
    </message>
    <message>
        <source>mud slide</source>
        <translation>泥石流</translation>
    </message>
    <message>
        <source>normal flood gauge (blue)</source>
        <translation>洪水水位计（正常，蓝色）</translation>
    </message>
    <message>
        <source>red flood gauge</source>
        <translation>洪水水位计（红色）</translation>
    </message>
    <message>
        <source>snow blockage</source>
        <translation>积雪封路</translation>
    </message>
    <message>
        <source>yellow flood gauge</source>
        <translation>洪水水位计（黄色）</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be made</source>
        <translation>无法创建 %1</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1 appears twice.</source>
        <translation>%1 出现了两次。</translation>
    </message>
    <message>
        <source>must be true, false or &quot;greyed&quot;</source>
        <translation>必须是 true、false 或 &quot;greyed&quot;</translation>
    </message>
    <message>
        <source>must be text in quotes</source>
        <translation>必须是带引号的文本</translation>
    </message>
    <message>
        <source>must be one of &quot;%1&quot; (it is %2)</source>
        <translation>必须是 &quot;%1&quot; 之一（现为 %2）</translation>
    </message>
    <message>
        <source>%1 (it is %2)</source>
        <translation>%1（现为 %2）</translation>
    </message>
    <message>
        <source>%1 has no place in a settings file.</source>
        <translation>%1 不应出现在设置文件中。</translation>
    </message>
    <message>
        <source>this is no RQ817 settings file (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>这不是 RQ817 设置文件（&quot;format&quot; 必须为 &quot;%1&quot;）。</translation>
    </message>
    <message>
        <source>the file has format version %1; this program reads version %2.</source>
        <translation>该文件的格式版本为 %1；本程序读取版本 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in quotes.</source>
        <translation>&quot;%1&quot; 必须是带引号的文本。</translation>
    </message>
    <message>
        <source>&quot;saved&quot; must be a date and time such as &quot;2026-12-16T21:40:00Z&quot;.</source>
        <translation>&quot;saved&quot; 必须是日期和时间，例如 &quot;2026-12-16T21:40:00Z&quot;。</translation>
    </message>
    <message>
        <source>the file must hold its values in &quot;settings&quot;: { ... }.</source>
        <translation>文件必须把各个值放在 &quot;settings&quot;: { ... } 中。</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is missing.</source>
        <translation>缺少设置 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Line 1: the file is empty.</source>
        <translation>第 1 行：文件为空。</translation>
    </message>
    <message>
        <source>Line %1: this is no settings file (%2).</source>
        <translation>第 %1 行：这不是设置文件（%2）。</translation>
    </message>
    <message>
        <source>Line 1: this is no settings file (it must be one object, { ... }).</source>
        <translation>第 1 行：这不是设置文件（它必须是一个对象 { ... }）。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 未保存：%2。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>unknown setting %1; is it &quot;%2&quot;?</source>
        <translation>未知的设置 %1；是否指 &quot;%2&quot;？</translation>
    </message>
    <message>
        <source>unknown setting %1: the tracker has no setting of that name.</source>
        <translation>未知的设置 %1：追踪器没有该名称的设置。</translation>
    </message>
    <message>
        <source>Line %1: a comma is missing at the end of the line.</source>
        <translation>第 %1 行：行末缺少逗号。</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>请在 15 秒内重启 RQ817……</translation>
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
        <translatorcomment>tracker: 追踪器 throughout (as for APRS 追踪器); sellers also say 定位器 or 信标机: unsure which Chinese hams prefer.</translatorcomment>
        <translation>通过串口线配置 RQ817 APRS 追踪器，功能与 rq817-config 相同。

命令：
  ports               COM1 至 COM16 各端口、对应的设备，以及现在能否使用
  read [-o FILE]      将追踪器的设置读入设置文件（不带 -o 时输出到标准输出）；
                      按提示重启追踪器；每次读取的结果也会保存在备份文件夹中
  write FILE [--set NAME=VALUE]... [--verify]
                      将文件中的设置写入追踪器（约 5 秒），并按 set 的方式修改；
                      文件本身保持不变；带 --verify 时，写入后读回追踪器并比较
  verify FILE         校验：读取追踪器，并将其中的设置与文件逐项比较；
                      不写入任何内容
  defaults [-o FILE]  以设置文件形式给出出厂设置
  show FILE           以表格显示文件中的设置，然后给出图标名称、解码后的固定位置，
                      以及关于 APRS 惯例的建议
  set FILE NAME=VALUE... [-o OUT]
                      修改文件中的设置（按窗口的规则检查），并将其完整写回原文件
                      （或写入 OUT）。NAME 是文件中的字段名，不区分大小写；
                      也可以是 Position=纬度,经度（如 30.5833,114.2833 或
                      30 35.00N 114 17.00E）、Locator=JO62qm（网格定位）或 Symbol=/&gt;
                      （或图标名称，如 car）；复选框取值 on 或 off
  diff FILE1 FILE2    两个文件之间不同的设置
  symbols [WORDS...]  APRS 图标（图标表和代码、名称、建议的 SSID），或名称或代码
                      与所有词都匹配的图标
  fields              set 和 --set 接受的字段名，以及每个字段可取的值
  recent              最近打开或保存的设置文件，最新的在前（与窗口的“打开”菜单
                      所列相同）

read、write 和 verify 使用 --port 指定的端口，否则使用上次使用的端口。</translation>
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
        <translation>退出状态：
  0    成功
  1    diff：文件不同；symbols：没有与这些词匹配的图标
  2    命令行有误，或 set 指定的字段不存在
  3    设置文件无法读取（包括文件名不是 UTF-8）、格式错误或无法写入；
       或标准输出无法写入
  4    write、set：某个值未通过检查；未发送或修改任何内容
  5    端口因 8 至 10 以外的原因无法打开，或连接丢失、停滞
  6    read、verify：读取或校验时追踪器没有应答，或应答不完整
  7    write：追踪器没有确认
  8    当前用户无权使用该端口的设备（权限被拒绝）
  9    端口正被其他程序占用
  10   没有该端口：未为其登记设备，或其路径不指向串口设备
  11   verify、write --verify：校验发现追踪器中的值与写入的值不同
  129  SIGHUP（其终端已关闭）中止了读取或写入；端口已关闭
  130  Ctrl+C（SIGINT）中止了读取或写入；端口已关闭
  143  SIGTERM 中止了读取或写入；端口已关闭
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>未能记入最近使用的文件：%1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>设置未输出：%1。</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>已中断：读取已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>未保存备份：%1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>读取本身已成功，但没有保存其副本。</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>读取本身已成功，并已保存为 %1。</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>已中断：校验已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>已中断：写入已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的图标。</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 已不存在；已从列表中删除。</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>请参阅 %1 --help。</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>未指定端口，之前也未使用过端口：请用 --port 指定 COMn 或设备路径（%1 ports 会列出各端口）。</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 为“%2”；端口应为 %3 至 %4，或设备路径，如 /dev/ttyUSB0。</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>上次使用的端口</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>无法写入标准输出：%1。</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>文件名 %1 不是有效的 UTF-8；请重命名该文件。</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>设备路径 %1 不是有效的 UTF-8；请使用其 COMn 名称（%2 ports 会列出）。</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>上述命令之一，及其文件。</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translatorcomment>glossary-skip: Verify: read, write and verify are the commands&apos; names, typed as is.</translatorcomment>
        <translation>read、write、verify：端口，COM1 至 COM16，或设备路径，如 /dev/ttyUSB0。不指定时使用上次使用的端口。</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read、defaults：要写入的设置文件，代替标准输出；
set：要写入的文件，代替被修改的文件。</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write：对文件设置的修改，格式同 set；可重复使用。</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write：追踪器确认后将其读回（按提示重启追踪器），
并将其中的设置与写入的设置比较。</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>请给出一个命令。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>“%1”不是命令。</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>用法：%1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 不使用端口。</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 不写入文件。</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 不接受 --set；修改文件请用 set。</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>只有 write 接受 --verify（写入后校验）。</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 已从列表中删除：%2。</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1; a language without a translation is English. Without it, the system&apos;s.</source>
        <translation>消息和帮助的语言：%1；
没有翻译的语言显示为英语。不指定时使用系统的语言。</translation>
    </message>
</context>
<context>
    <name>ExtensionWords</name>
    <message>
        <source>course %1°</source>
        <translation>航向 %1°</translation>
    </message>
    <message>
        <source>course unknown</source>
        <translation>航向未知</translation>
    </message>
    <message>
        <source>speed %1 knots (%2 km/h)</source>
        <translation>速度 %1 节（%2 公里/小时）</translation>
    </message>
    <message>
        <source>speed unknown</source>
        <translation>速度未知</translation>
    </message>
    <message>
        <source>omni</source>
        <translation>全向</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>方向未定义</translation>
    </message>
    <message>
        <source>best towards %1° (%2)</source>
        <translation>最佳方向 %1°（%2）</translation>
    </message>
    <message>
        <source>direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5</source>
        <translation>测向：信号 S%1，高出平均地形 %2 英尺（%3 米），%4 dBi，%5</translation>
    </message>
    <message>
        <source>range %1 mi (%2 km)</source>
        <translation>范围 %1 英里（%2 公里）</translation>
    </message>
</context>
<context>
    <name>FieldAssignments</name>
    <message>
        <source>is no state of a check box: give on or off</source>
        <translation>不是复选框的状态：请给出 on 或 off</translation>
    </message>
    <message>
        <source>is no choice here: give one of %1</source>
        <translation>不是此处的选项：请给出 %1 之一</translation>
    </message>
    <message>
        <source>is no item of the list: give one of %1</source>
        <translation>不是列表中的项：请给出 %1 之一</translation>
    </message>
    <message>
        <source>takes digits only</source>
        <translation>只接受数字</translation>
    </message>
    <message>
        <source>is no position. </source>
        <translation>不是位置。</translation>
    </message>
    <message>
        <source>is no APRS symbol: its code must be a printable character</source>
        <translation>不是 APRS 图标：其代码必须是可打印字符</translation>
    </message>
    <message>
        <source>names no symbol: give a name, as car, or a table and code, as /&gt;</source>
        <translation>没有对应的图标：请给出名称（如 car），或图标表和代码（如 /&gt;）</translation>
    </message>
    <message>
        <source>matches no symbol&apos;s name or code</source>
        <translation>与任何图标的名称或代码都不匹配</translation>
    </message>
    <message>
        <source>the trans mode is %1</source>
        <translation>发射模式为 %1</translation>
    </message>
    <message>
        <source>the fields are %1; the shortcuts %2</source>
        <translation>字段有 %1；快捷名称有 %2</translation>
    </message>
    <message>
        <source>is no change: give NAME=VALUE, as Callsign=AB1CDE</source>
        <translation>不是修改：请给出 NAME=VALUE，例如 Callsign=AB1CDE（呼号）</translation>
    </message>
    <message>
        <source>is no field of a settings file: %1</source>
        <translation>不是设置文件的字段：%1</translation>
    </message>
    <message>
        <source>fails the write&apos;s check: </source>
        <translation>未通过写入检查：</translation>
    </message>
    <message>
        <source>%1 is greyed out in the window: %2.</source>
        <translation>%1 在窗口中呈灰色不可用：%2。</translation>
    </message>
    <message>
        <source>VirtualGpsPosition is no APRS position: %1</source>
        <translation>VirtualGpsPosition 不是 APRS 位置：%1</translation>
    </message>
    <message>
        <source>is not set: new coordinates could not keep the symbol and the rest of the fixed position %1, so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: %2</source>
        <translation>未设置：新坐标无法保留固定位置 %1 中的图标和其余部分，请改为用 VirtualGpsPosition=... 给出完整文本。该固定位置不是 APRS 位置：%2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a control character that typing cannot enter</source>
        <translation>含有“%1”，这是无法通过键盘输入的控制字符</translation>
    </message>
    <message numerus="yes">
        <source>is longer than the box&apos;s %n characters</source>
        <translation>
            <numerusform>超过了该框的 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed position keeps its ambiguity: its last %n digits are blank, so others see the point only to within them.</source>
        <translation>
            <numerusform>固定位置保留其模糊度：最后 %n 位为空格，因此他人只能看到该范围内的大致位置。</numerusform>
        </translation>
    </message>
    <message>
        <source>is an overlay: the %1 box takes / or \ only; type it into the fixed position (VirtualGpsPosition) instead</source>
        <extracomment>%1 is the Symbol field&apos;s caption; VirtualGpsPosition is the file&apos;s name of a field and stays.</extracomment>
        <translation>是叠加字符：“%1”框只接受 / 或 \；请改为在固定位置（VirtualGpsPosition）中输入</translation>
    </message>
    <message numerus="yes">
        <source>matches %n symbols: %1; give the table and code of one</source>
        <translation>
            <numerusform>匹配 %n 个图标：%1；请给出其中一个的图标表和代码</numerusform>
        </translation>
    </message>
    <message>
        <source>The fixed position (%1) %2 is no APRS position, so its symbol is left as it was: %3</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 the text, %3 why it is no position.</extracomment>
        <translation>固定位置（%1）%2 不是 APRS 位置，因此其图标保持不变：%3</translation>
    </message>
    <message>
        <source>The fixed position (%1) has the symbol %2 %3 too.</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 a symbol&apos;s code, %3 its name.</extracomment>
        <translation>固定位置（%1）也使用图标 %2 %3。</translation>
    </message>
    <message>
        <source>%1 is unchecked</source>
        <extracomment>%1 is the caption of a check box, as Digi Enable.</extracomment>
        <translation>“%1”未勾选</translation>
    </message>
    <message>
        <source>%1 is unchecked, and the tracker gets the position only while it is checked</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption.</extracomment>
        <translation>“%1”未勾选，而只有勾选时追踪器才会获得该位置</translation>
    </message>
    <message>
        <source>%1 is checked</source>
        <extracomment>%1 is the caption of a check box, as Virtual GPS.</extracomment>
        <translation>“%1”已勾选</translation>
    </message>
</context>
<context>
    <name>FieldDomain</name>
    <message>
        <source>must be a whole number from %1 to %2 (a read may show %3 to %4)</source>
        <translation>必须是 %1 到 %2 的整数（读取时可能显示 %3 到 %4）</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, in digits (a read may show up to %2)</source>
        <translation>必须是 0 到 %1 的整数，用数字书写（读取时可能显示到 %2）</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the tracker cannot take</source>
        <translation>含有“%1”，追踪器无法接受该字符</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>含有换行符</translation>
    </message>
    <message>
        <source>must be empty: the tracker has no such setting</source>
        <translation>必须为空：追踪器没有此设置</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>必须是 %1 之一</translation>
    </message>
    <message>
        <source>must be checked, unchecked or greyed</source>
        <translation>必须是勾选、未勾选或灰色</translation>
    </message>
    <message>
        <source>A whole number from 0 to %1</source>
        <translation>0 到 %1 的整数</translation>
    </message>
    <message>
        <source>One character</source>
        <translation>一个字符</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>%1 到 %2 的整数</translation>
    </message>
    <message>
        <source>One of the list&apos;s items</source>
        <translation>列表中的一项</translation>
    </message>
    <message>
        <source>On or off</source>
        <translation>on 或 off</translation>
    </message>
    <message>
        <source>One of %1</source>
        <translation>%1 之一</translation>
    </message>
    <message numerus="yes">
        <source>must be at most %n characters long</source>
        <translation>
            <numerusform>最多 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>最多 %n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>固定位置的纬度和经度，如 30.5833,114.2833 或 &quot;30 35.00N 114 17.00E&quot;</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>固定位置取梅登黑德网格定位的中心，如 JO62qm</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>图标，用图标表和代码（/&gt;）或名称（car）表示</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>仅限中国</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translatorcomment>Chosen: 高空模式, as the advice names this setting (balloon use); 高海拔 alone read as a place, not a mode.</translatorcomment>
        <translation>高空模式</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>信道忙检测</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>数字中继</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>频率 收发 亚音</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>智能信标</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translatorcomment>Chosen: 中继路径; hams say 路径 for WIDE1-1 WIDE2-1, the caption says whose path; the advice names the field with it too.</translatorcomment>
        <translation>中继路径</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translatorcomment>Chosen: 图标 for the APRS symbol everywhere, as Chinese APRS maps and tracker manuals say; 符号 read as a sign.</translatorcomment>
        <translation>图标</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character. Chosen: 叠加字符 as in the symbol picker; 叠加 alone does not say what is laid over the symbol.</translatorcomment>
        <translation>叠加字符</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>PTT延时ms</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>地图纠偏</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 启用</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>90 分钟关机</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>等待信道空闲</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>启用数字中继</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>别名</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>注释文本</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>状态文本</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>发射模式</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>间隔时间/秒</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>虚拟GPS</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>收发</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translatorcomment>Chosen: 亚音, as Chinese radios and hams call CTCSS (亚音频 is the longer form).</translatorcomment>
        <translation>亚音</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translatorcomment>Smart beaconing: the speed below which the slow rate applies</translatorcomment>
        <translation>低速</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>慢速间隔</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>快速间隔</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>转弯斜率</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>转弯角度</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>转弯时间</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>虚拟GPS位置</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters: a position in APRS form, such as %1</source>
        <translation>
            <numerusform>最多 %n 个字符：APRS 格式的位置，例如 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to the tracker</source>
        <translation>不发送到追踪器</translation>
    </message>
    <message numerus="yes">
        <source>%2 to %n letters and digits, such as %1</source>
        <extracomment>%2 is the fewest characters.</extracomment>
        <translation>
            <numerusform>%2 到 %n 个字母和数字，例如 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Four digits: %2 to %3 seconds</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>4 位数字：%2 到 %3 秒</translation>
    </message>
    <message>
        <source>MHz, in the form %4, such as %1</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx; %1 an example.</extracomment>
        <translation>MHz，格式为 %4，例如 %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translatorcomment>The parentheses stay ASCII: Qt reads the file patterns from them.</translatorcomment>
        <translation>RQ817 设置 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>[%1] %2 would hold a line break</source>
        <translation>[%1] %2 将包含换行符</translation>
    </message>
    <message>
        <source>[%1] %2 would not be found again on reading</source>
        <translation>[%1] %2 在读取时将无法再找到</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>无法写入（%1）</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>系统拒绝了该操作</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>无法创建其文件夹 %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>无法创建其锁文件 %1（%2）</translation>
    </message>
    <message>
        <source>it is locked by another program%1</source>
        <translation>它已被另一个程序锁定%1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1，进程 %2</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> 位于 %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>没有语言“%1”；可用的语言有 %2。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>系统语言(&amp;S)</translation>
    </message>
</context>
<context>
    <name>LoadDefault</name>
    <message>
        <source>Default Load Successed</source>
        <translation>已成功载入默认值</translation>
    </message>
</context>
<context>
    <name>PhgWords</name>
    <message>
        <source>omni</source>
        <translation>全向</translation>
    </message>
    <message>
        <source>directional, best towards %1° (%2)</source>
        <translation>定向，最佳方向 %1°（%2）</translation>
    </message>
    <message>
        <source>%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi (%7 km)</source>
        <translation>%1 W，高出平均地形 %2 英尺（%3 米），%4 dBi，%5，约 %6 英里（%7 公里）</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>方向未定义</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>%1 may not be used by this user: it belongs to the group %2. Add the user to that group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>当前用户无权使用 %1：它属于 %2 组。请把用户加入该组（sudo usermod -aG %2 $USER）并重新登录。</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>另一个程序</translation>
    </message>
    <message>
        <source>, %1 (process %2)</source>
        <translation>，%1（进程 %2）</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> （进程 %1）</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close it and try again.</source>
        <translation>%1 正被%2占用。请关闭后重试。</translation>
    </message>
    <message>
        <source>%1 cannot be locked: none of the folders for lock files (%2) can be written.</source>
        <translation>无法锁定 %1：锁文件的文件夹（%2）均不可写。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>无法打开 %1（%2）。</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>不是串口设备</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>被 %1 占用</translation>
    </message>
    <message>
        <source>in use by process %1</source>
        <translation>被进程 %1 占用</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>被占用</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>无法锁定</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or choose another port.</source>
        <translation>%1 不存在。请插上适配器，或选择其他端口。</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 不存在。请插上适配器，或修改 RUDEdar.ini 的 [Ports] 段中的 %2= 一行。</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 不是串口设备。请修改 RUDEdar.ini 的 [Ports] 段中的 %2= 一行。</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>未找到串口。请插上追踪器的串口线，或在 %1 的 [Ports] 段中登记其设备。
</translation>
    </message>
</context>
<context>
    <name>PortNames</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a serial device.</source>
        <translation>%1 不是串口设备。</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2).</source>
        <translation>无法查看 %1（%2）。</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 to %3 are all taken in the [Ports] section of %4. Remove a line no longer needed.</source>
        <translation>无法为 %1 命名：%4 的 [Ports] 段中 %2 到 %3 均已被占用。请删除一行不再需要的条目。</translation>
    </message>
    <message>
        <source>%1 has no device</source>
        <translation>%1 没有设备</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 cannot be written: %3.</source>
        <translation>无法为 %1 命名：%2 无法写入：%3。</translation>
    </message>
</context>
<context>
    <name>PortOpening</name>
    <message>
        <source>The port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>no port settings are stored yet (a read or a write stores them)</source>
        <translation>尚未保存端口设置（读取或写入时会保存）</translation>
    </message>
    <message>
        <source>the port refuses the line settings %1.</source>
        <translation>端口不接受线路设置 %1。</translation>
    </message>
    <message>
        <source>flow control %1 is not one the port knows.</source>
        <translation>端口不认识流控方式 %1。</translation>
    </message>
    <message>
        <source>a port name is COM followed by its number.</source>
        <translation>端口名称是 COM 加上其编号。</translation>
    </message>
    <message>
        <source>a port is still open; wait for the running task to end.</source>
        <translation>仍有端口处于打开状态；请等待正在运行的任务结束。</translation>
    </message>
    <message>
        <source>only COM%1 to COM%2 can be used.</source>
        <translation>只能使用 COM%1 到 COM%2。</translation>
    </message>
    <message>
        <source>the port refuses a receive threshold of one byte.</source>
        <translation>端口不接受 1 字节的接收阈值。</translation>
    </message>
    <message>
        <source>the stored receive buffer size is not a usable number.</source>
        <translation>保存的接收缓冲区大小不是可用的数字。</translation>
    </message>
    <message>
        <source>the stored transmit buffer size is not a usable number.</source>
        <translation>保存的发送缓冲区大小不是可用的数字。</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>最多指定一个设置文件；参见 rq817-config --help</translation>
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
        <translation>用法：rq817-config [--help] [--version] [--lang 语言] [文件]

通过串口线配置 RQ817 APRS 追踪器：选择端口，点击“读取配置”并重启追踪器，
修改所需内容，再点击“写入配置”。

  文件       启动时显示的设置文件，可直接“写入配置”
  --help     显示本说明并退出
  --version  显示程序版本并退出
  --lang     使用的语言（en、de、es、ja、pt_BR、ru、zh_CN）；不指定时使用
             窗口“语言”菜单中记住的选择

rq817ctl 在命令行中完成同样的工作；rq817-sim 是伪终端上的模拟追踪器，
没有真机也能试用两者。
</translation>
    </message>
    <message>
        <source>--lang needs a language; see rq817-config --help</source>
        <translation>--lang 需要指定语言；参见 rq817-config --help</translation>
    </message>
    <message>
        <source>unknown option %1; see rq817-config --help</source>
        <translation>未知选项 %1；参见 rq817-config --help</translation>
    </message>
</context>
<context>
    <name>QtSerialComm</name>
    <message>
        <source>%1 is open; the port cannot change until it is closed.</source>
        <translation>%1 已打开；关闭之前不能更换端口。</translation>
    </message>
    <message>
        <source>there is no port %1; the ports are %2 to %3.</source>
        <translation>没有端口 %1；端口为 %2 到 %3。</translation>
    </message>
    <message>
        <source>%1 refuses the line settings %2 (%3).</source>
        <translation>%1 不接受线路设置 %2（%3）。</translation>
    </message>
    <message>
        <source>%1 refuses handshaking %2 (%3).</source>
        <translation>%1 不接受握手方式 %2（%3）。</translation>
    </message>
    <message>
        <source>a receive threshold cannot be negative (%1).</source>
        <translation>接收阈值不能为负数（%1）。</translation>
    </message>
    <message>
        <source>a receive buffer of %1 bytes is too small.</source>
        <translation>%1 字节的接收缓冲区太小。</translation>
    </message>
    <message>
        <source>a transmit buffer of %1 bytes is too small.</source>
        <translation>%1 字节的发送缓冲区太小。</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 已经打开。</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 未打开。</translation>
    </message>
    <message>
        <source>%1 did not take the bytes to send (%2).</source>
        <translation>%1 没有接收要发送的字节（%2）。</translation>
    </message>
    <message>
        <source>%1 (%2) was lost: the device went away.</source>
        <translation>%1（%2）已断开：设备已移除。</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not send what it was given: the device took nothing for %n seconds. Is the cable or the adapter stalled?</source>
        <translation>
            <numerusform>%1 没有发出交给它的数据：设备在 %n 秒内没有接收任何数据。是串口线或适配器卡住了吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>The line %1= in the [Ports] section of RUDEdar.ini names no device: enter one, such as %1=/dev/ttyUSB0.</source>
        <translation>RUDEdar.ini 的 [Ports] 段中的 %1= 一行没有指定设备：请填写一个，例如 %1=/dev/ttyUSB0。</translation>
    </message>
    <message>
        <source>No device is entered for %1 in the [Ports] section of RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.</source>
        <translation>RUDEdar.ini 的 [Ports] 段中没有为 %1 填写设备：请添加一行，例如 %1=/dev/ttyUSB0。</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 holds no list of files; it is started afresh.</source>
        <translation>%1 不包含文件列表；将重新开始记录。</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>there is no such file or folder</source>
        <translation>没有该文件或文件夹</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>其所在文件夹不存在</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>它大于 %1 KiB</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>它受写保护</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>另一个程序正打开着它</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>serial number %1</source>
        <translation>序列号 %1</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>读取成功</translation>
    </message>
    <message>
        <source>No settings came from the tracker.</source>
        <translation>未从追踪器收到任何设置。</translation>
    </message>
    <message>
        <source>Read incomplete: line %1 did not come.</source>
        <translation>读取不完整：第 %1 行未收到。</translation>
    </message>
    <message>
        <source>Read incomplete: lines %1 and %2 did not come.</source>
        <translation>读取不完整：第 %1 和 %2 行未收到。</translation>
    </message>
    <message>
        <source>%1 was lost.</source>
        <translation>%1 已断开。</translation>
    </message>
    <message>
        <source>Write Config is still running; wait for it to end.</source>
        <translation>写入配置仍在进行；请等待其结束。</translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>写入成功！</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>写入失败，请重试！</translation>
    </message>
    <message>
        <source>Read Config is still running; click Stop first.</source>
        <translation>读取配置仍在进行；请先点击“停止”。</translation>
    </message>
    <message>
        <source>Write stopped: the port was closed.</source>
        <translation>写入已停止：端口已关闭。</translation>
    </message>
    <message>
        <source>Write cut short: %1 was lost.</source>
        <translation>写入中断：%1 已断开。</translation>
    </message>
    <message>
        <source>Write cut short: %1 stopped taking bytes.</source>
        <translation>写入中断：%1 不再接收数据。</translation>
    </message>
    <message>
        <source>(%1 could not be stored in %2: %3.)</source>
        <translation>（%1 无法保存到 %2：%3。）</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please restart RQ817......Connection %1/30Times......</source>
        <translation>请重启 RQ817……连接第 %1/30 次……</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>正在写入…… </translation>
    </message>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>串口 %1 已打开，正在连接……</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings; writing again mends it.</source>
        <translation>追踪器中可能混有新旧设置；再次写入即可修复。</translation>
    </message>
    <message>
        <source>Write failure: the tracker stopped answering after command %1 of %2.</source>
        <translation>写入失败：追踪器在第 %1 条命令（共 %2 条）之后停止了应答。</translation>
    </message>
    <message>
        <source>Restart the tracker within 15 seconds of starting the read, and check the cable and the port.</source>
        <translation>请在开始读取后 15 秒内重启追踪器，并检查串口线和端口。</translation>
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
        <translation>%1 未被修改。</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>追踪器版本：%1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>保存程序：%1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>保存时间：%1
</translation>
    </message>
</context>
<context>
    <name>SmartBeaconing</name>
    <message>
        <source>%1 is empty: give a whole number from 0 to 999.</source>
        <translation>%1 为空：请给出 0 到 999 的整数。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from 0 to 999.</source>
        <translation>%1“%2”不是 0 到 999 的整数。</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>写入失败</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No serial port can be used. </source>
        <translation>没有可用的串口。</translation>
    </message>
    <message>
        <source>A serial device was found (%1), but it has no name from %2 to %3: the [Ports] section of %4 is full or cannot be written.</source>
        <translation>找到了串口设备（%1），但它没有 %2 到 %3 之间的名称：%4 的 [Ports] 段已满或无法写入。</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again, or enter its device in the [Ports] section of %1.</source>
        <translation>未找到串口。请插上追踪器的串口线后重新启动程序，或在 %1 的 [Ports] 段中填写其设备。</translation>
    </message>
    <message>
        <source>No serial port was found: the devices named in the [Ports] section of %1 are not there now (%2). Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>未找到串口：%1 的 [Ports] 段中登记的设备现在都不存在（%2）。请插上追踪器的串口线后重新启动程序。</translation>
    </message>
    <message>
        <source>A serial port was found (%1), but the program opens %2 to %3 only: give the adapter one of those numbers in the Device Manager.</source>
        <translation>找到了串口（%1），但本程序只打开 %2 到 %3：请在设备管理器中为适配器分配其中一个编号。</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>未找到串口。请插上追踪器的串口线后重新启动程序。</translation>
    </message>
</context>
<context>
    <name>TrafficLog</name>
    <message numerus="yes">
        <source>%1 %2 ... %Ln earlier bytes left out
</source>
        <extracomment>The time and TX or RX stay as they are: they are the log&apos;s columns.</extracomment>
        <translation>
            <numerusform>%1 %2 ... 省略了之前的 %Ln 个字节
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedCoordinates</name>
    <message>
        <source>&apos;%1&apos; has no place in a coordinate: type digits, a decimal point, a minus sign, N, S, E or W.</source>
        <translation>“%1”不能出现在坐标中：请输入数字、小数点、负号、N、S、E 或 W。</translation>
    </message>
    <message>
        <source>Nothing before the &apos;%1&apos;: the latitude comes first.</source>
        <translation>“%1”之前没有内容：纬度在前。</translation>
    </message>
    <message>
        <source>Two separators in a row: one &apos;%1&apos; between the latitude and the longitude is enough.</source>
        <translation>连续出现两个分隔符：纬度和经度之间一个“%1”就够了。</translation>
    </message>
    <message>
        <source>Two hemisphere letters in a row: %1 and %2.</source>
        <translation>连续出现两个半球字母：%1 和 %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; follows no number.</source>
        <translation>“%1”前面没有数字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hemisphere letter: they are N, S, E and W.</source>
        <translation>“%1”不是半球字母：半球字母为 N、S、E 和 W。</translation>
    </message>
    <message>
        <source>%1 stands alone: a hemisphere letter goes with a number.</source>
        <translation>%1 单独出现：半球字母要跟在数字后面。</translation>
    </message>
    <message>
        <source>%1 is no hemisphere for a %2: it takes %3 or %4.</source>
        <translation>%1 不是%2的半球：应为 %3 或 %4。</translation>
    </message>
    <message>
        <source>Only the degrees take a sign: &apos;%1&apos;.</source>
        <translation>只有度可以带正负号：“%1”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a minus sign and a hemisphere letter: give one of them.</source>
        <translation>“%1”同时有负号和半球字母：请只给出其中之一。</translation>
    </message>
    <message>
        <source>%1 minutes: minutes go up to 59.</source>
        <translation>%1 分：分最大为 59。</translation>
    </message>
    <message>
        <source>%1 %2 is over %3 degrees.</source>
        <translation>%1 %2 超过了 %3 度。</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; gives minutes but no hemisphere: add %3 or %4, or a minus sign for %5.</source>
        <translation>%1“%2”给出了分，但没有半球：请加上 %3 或 %4，或用负号表示%5。</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; the marks are out of place: degrees °, minutes &apos;, seconds &quot;.</source>
        <translation>“%1”中的标记位置不对：度 °，分 &apos;，秒 &quot;。</translation>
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
        <translation>%1 %2：%2最大为 59。</translation>
    </message>
    <message>
        <source>Type a %1, as %2.</source>
        <translation>请输入%1，例如 %2。</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00N</source>
        <translation>30.5833 或 30 35.00N</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00E</source>
        <translation>114.2833 或 114 17.00E</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is more than one %2: type one, as %3.</source>
        <translation>“%1”不止一个%2：请只输入一个，例如 %3。</translation>
    </message>
    <message>
        <source>Only one angle: a position is a latitude and a longitude, as 30.5833, 114.2833.</source>
        <translation>只有一个角度：位置由纬度和经度组成，例如 30.5833, 114.2833。</translation>
    </message>
    <message>
        <source>Which numbers are the latitude in &apos;%1&apos;? Put a comma between the latitude and the longitude.</source>
        <translation>“%1”中哪些数是纬度？请在纬度和经度之间加逗号。</translation>
    </message>
    <message>
        <source>Type a position: a latitude and a longitude, as 30.5833, 114.2833, or a locator, as OL72.</source>
        <translation>请输入位置：纬度和经度，例如 30.5833, 114.2833，或网格定位，例如 OL72。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; reads as %2 angles: a position is a latitude and a longitude. Put a comma between the two.</source>
        <translation>“%1”被读作 %2 个角度：位置由纬度和经度组成。请在二者之间加逗号。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2: a comma between digits is a decimal comma, as in 52,52. To give the latitude and the longitude together, put a space or a semicolon after the comma between them, as 52.52, 13.40.</source>
        <translation>“%1”不是%2：数字之间的逗号视为小数逗号，如 52,52。若要同时给出纬度和经度，请在二者之间的逗号后加空格或分号，如 52.52, 13.40。</translation>
    </message>
    <message>
        <source>Write decimals with a point, as 30.5833, 114.2833, or put a semicolon between the latitude and the longitude, as 30,5833; 114,2833.</source>
        <translation>请用小数点书写小数，如 30.5833, 114.2833；或在纬度和经度之间加分号，如 30,5833; 114,2833。</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; has %n numbers: an angle has degrees, minutes and seconds at most. Put a comma between the latitude and the longitude.</source>
        <translation>
            <numerusform>“%1”有 %n 个数：一个角度最多有度、分、秒。请在纬度和经度之间加逗号。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesOrigin</name>
    <message>
        <source>Read from %1 at %2</source>
        <translation>%2 从 %1 读取</translation>
    </message>
    <message>
        <source>Opened from %1</source>
        <translation>从 %1 打开</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Factory values</source>
        <translation>出厂值</translation>
    </message>
    <message>
        <source>written to %1 at %2</source>
        <translation>%2 写入 %1</translation>
    </message>
    <message>
        <source>Typed by hand</source>
        <translation>手工输入</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>已编辑</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>The tracker holds every value written.</source>
        <translation>追踪器保存了写入的每个值。</translation>
    </message>
    <message>
        <source>same</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differs: %2</source>
        <translation>
            <numerusform>%1 个值中有 %n 个不同：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differ: %2</source>
        <translation>
            <numerusform>%1 个值中有 %n 个不同：%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>写入值</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>Write Error , </source>
        <translation>写入错误，</translation>
    </message>
    <message>
        <source>Callsigh must be more than three character</source>
        <translatorcomment>The English says &quot;more than three&quot;, but the check takes three characters: said right here.</translatorcomment>
        <translation>呼号至少需要三个字符</translation>
    </message>
    <message>
        <source>%1 Value Must be one character .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 的值必须是一个字符。</translation>
    </message>
    <message>
        <source>%1 holds a character the tracker cannot take .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 含有追踪器无法接受的字符。</translation>
    </message>
    <message>
        <source>%1 Value Must be %2-%3 .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 的值必须为 %2-%3。</translation>
    </message>
    <message>
        <source>Delay Time Value Must be %2-%3 .</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>间隔时间的值必须为 %2-%3。</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be %2 ---%3 Between</source>
        <extracomment>%2 and %3 are the lowest and the highest offset, as -45 and 45.</extracomment>
        <translation>经度和纬度的值必须在 %2 到 %3 之间</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be %4 .</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx.</extracomment>
        <translation>收发频率的值必须为 %4 格式。</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>载入默认值</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>保存文件...</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translatorcomment>Chosen: 通信记录, what passed over the cable; the view is 端口通信记录.</translatorcomment>
        <translation>通信记录...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>语言选择未能保存，下次启动不会沿用：%1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>。未能记入最近使用的文件：%1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>尚未打开或保存任何文件</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 已不存在，已从列表中移除。</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>位置...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>由坐标或网格定位生成虚拟GPS位置（%1）</translation>
    </message>
    <message>
        <source>Verify</source>
        <translatorcomment>Chosen: 校验 rather than 验证: it reads back and compares value by value.</translatorcomment>
        <translation>校验</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>从追踪器读回并与已写入的值比较（%1）</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>校验需等待正在进行的读取或写入结束。</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>图标：%1（%2）</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>，通常不带 SSID</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> （另有 %1 条：指向此处查看全部）</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> （另有 %1 条）</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>按名称选择图标...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>APRS 频率</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>选择图标...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 按名称选择其他图标（%2）</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

点击转到“%2”框。</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>退出需等待写入结束。</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>关闭需等待写入结束。</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> （已保存为 %1）</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> （未保存备份：%1）</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>刚插入：%1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 刚刚插入</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>显示的设置已被手动修改，既未写入也未保存。要替换它们吗？</translation>
    </message>
    <message>
        <source>, SSID -%1 suggested</source>
        <translation>，建议 SSID -%1</translation>
    </message>
    <message>
        <source>The next start may still speak the language chosen before: %1</source>
        <translation>下次启动时可能仍使用之前选择的语言：%1</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved: leaving drops them.</source>
        <translation>显示的设置已被手动修改，既未写入也未保存：退出将丢弃这些修改。</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 已从列表中移除：%2。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>读取配置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>追踪器(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>写入配置(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>校验(&amp;V)</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>载入默认值(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Traffic...</source>
        <translation>通信记录(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;APRS</source>
        <translation>APRS(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>图标(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Position...</source>
        <translation>位置(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Frequencies...</source>
        <translation>频率(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>手册(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About rq817-config</source>
        <translation>关于 rq817-config(&amp;A)</translation>
    </message>
    <message>
        <source>No manual is installed: %1 is in none of %2.</source>
        <translation>未安装手册：%2 中都没有 %1。</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: the desktop has no program for it.</source>
        <translation>无法打开手册 %1：桌面环境中没有能打开它的程序。</translation>
    </message>
    <message>
        <source>No tracker version: none has been read yet, or the last read brought none.</source>
        <translation>没有追踪器版本：尚未读取过，或上次读取未得到版本。</translation>
    </message>
    <message>
        <source>The tracker read last reported: %1</source>
        <translation>上次读取的追踪器报告的版本：%1</translation>
    </message>
    <message>
        <source>About rq817-config</source>
        <translation>关于 rq817-config</translation>
    </message>
    <message>
        <source>%1

Configures the RQ817 APRS tracker over its serial cable.

Released under the MIT License: free to use, change and pass on, with no warranty.

%2</source>
        <translation>%1

通过串口线配置 RQ817 APRS 追踪器。

依据 MIT 许可证发布：可自由使用、修改和传播，不提供任何担保。

%2</translation>
    </message>
    <message>
        <source>Plot smart &amp;beaconing...</source>
        <translation>智能信标曲线(&amp;B)...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (%1)</source>
        <translation>显示文件中保存的设置（%1）</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (%1)</source>
        <translation>将显示的设置保存到文件（%1）</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (%1)</source>
        <translation>线缆上双向传输的内容（%1）</translation>
    </message>
    <message>
        <source>The %1 box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <extracomment>%1 is the Symbol field&apos;s caption.</extracomment>
        <translation>“%1”框只能是 / 或 \，无法在那里设置叠加字符；固定位置文本可以带叠加字符。</translation>
    </message>
    <message>
        <source>The %1 and %2 boxes name no APRS symbol.</source>
        <extracomment>%1 and %2 are the Symbol and Overlay fields&apos; captions.</extracomment>
        <translation>“%1”和“%2”框未指定任何 APRS 图标。</translation>
    </message>
    <message>
        <source>The settings files used last (%1)</source>
        <translation>最近使用的设置文件（%1）</translation>
    </message>
    <message>
        <source>&amp;Whole status line</source>
        <translation>完整状态栏(&amp;W)</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>无：精确到百分之一分</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 位：精确到十分之一分</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 位：精确到 1 分</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 位：精确到 10 分</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 位：精确到 1 度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>网格定位</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>纬度(&amp;A)：</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>经度(&amp;O)：</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>网格定位(&amp;C)：</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>十进制度数（30.5833, -70.25）或度分（30 35.00 N, 114 17.00 E）；或 4、6、8 位的梅登黑德网格定位（OM70do），位置取其中心。</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>局部地图</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>图标与文本</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>图标表或叠加字符</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>图标代码</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>选择(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>图标(&amp;S)：</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>接收消息(&amp;M)（文本以 = 开头）</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>模糊度(&amp;B)：</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>功率、高度、增益</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>发送 PHG 扩展(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>功率(&amp;P)：</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>高度单位</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>平均地形以上高度(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>增益(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D)：</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>位置文本</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>位置框中的“%1”不是位置：%2 修改任一字段即生成新的位置。</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/（主图标表）、\（副图标表）或叠加字符 0 到 9、A 到 Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>缺少图标表：请填写 %1。</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>缺少图标代码：请填写 ! 到 ~ 之间的一个字符。</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>图标表“%1”不是 %2 之一。</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>图标代码“%1”不是 ! 到 ~ 之间的字符。</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>以 %1 发送：%2。</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>无 PHG 扩展：文本以图标结尾。</translation>
    </message>
    <message>
        <source>After the symbol</source>
        <translation>图标之后</translation>
    </message>
    <message>
        <source>A&amp;fter the symbol:</source>
        <translation>图标之后(&amp;F)：</translation>
    </message>
    <message>
        <source>Kept as it is: another extension (course and speed as 088/036, range as RNG0050) or a comment.</source>
        <translation>原样保留：其他扩展（航向和速度如 088/036，范围如 RNG0050）或注释。</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>The text after the symbol begins with the extension %1, and a position carries one: uncheck PHG or remove %1.</source>
        <translation>图标之后的文本以扩展 %1 开头，而一个位置只能带一个扩展：请取消勾选 PHG 或删除 %1。</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>注释“%1”</translation>
    </message>
    <message>
        <source>Omni</source>
        <comment>PHG direction: all round</comment>
        <translation>全向</translation>
    </message>
    <message>
        <source>N</source>
        <comment>PHG direction: compass point</comment>
        <translation>北</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>PHG direction: compass point</comment>
        <translation>东北</translation>
    </message>
    <message>
        <source>E</source>
        <comment>PHG direction: compass point</comment>
        <translation>东</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>PHG direction: compass point</comment>
        <translation>东南</translation>
    </message>
    <message>
        <source>S</source>
        <comment>PHG direction: compass point</comment>
        <translation>南</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>PHG direction: compass point</comment>
        <translation>西南</translation>
    </message>
    <message>
        <source>W</source>
        <comment>PHG direction: compass point</comment>
        <translation>西</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>PHG direction: compass point</comment>
        <translation>西北</translation>
    </message>
    <message numerus="yes">
        <source>The text would have %n characters; the position box holds %1.</source>
        <translation>
            <numerusform>文本将有 %n 个字符；位置框最多容纳 %1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::Shutdown</name>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>确定退出吗？</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>确定退出吗？</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>速度（按追踪器的计数）</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>信标间隔</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>间隔（按追踪器的计数）</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>触发信标的航向变化</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>智能信标曲线</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>速度不高于 %2 时每 %1 发一次信标，不低于 %4 时每 %3 发一次，两者之间每 %3 × %4 / 速度 发一次（速度和时间按追踪器的计数）。航向变化超过 %5° + %6 / 速度 时转弯也会发一次，但最多每 %7 一次；超过 180° 则转弯不会触发。</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> 当前发射模式 %1 不按这些值发信标。</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>选择 APRS 图标</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>输入名称或代码，例如 car 或 /k</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>搜索图标</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>APRS 图标</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加字符</translation>
    </message>
    <message>
        <source>&amp;Overlay (0-9, A-Z):</source>
        <translation>叠加字符(&amp;O)（0-9、A-Z）：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的图标。</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>只有副图标表（\）的图标可带叠加字符。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n 个图标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol matches</source>
        <translation>
            <numerusform>%n 个图标匹配</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbols match</source>
        <translation>
            <numerusform>%n 个图标匹配</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TextBox</name>
    <message>
        <source>Nothing was pasted: %1 takes digits only.</source>
        <translation>未粘贴任何内容：%1 只接受数字。</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one line of text, without tabs.</source>
        <translation>未粘贴任何内容：%1 只接受一行不含制表符的文本。</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one character.</source>
        <translation>未粘贴任何内容：%1 只接受一个字符。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %1 takes up to %n characters.</source>
        <translation>
            <numerusform>未粘贴任何内容：%1 最多接受 %n 个字符。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>端口通信记录</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>已写入的值与追踪器中的值</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>写入值</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>上次校验未能读取追踪器；以下是再前一次校验的值。</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>，网格定位 %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>世界地图</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>点击将位置放在该处</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>已标记：%1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>未标记位置</translation>
    </message>
</context>
</TS>
