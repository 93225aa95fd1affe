/*
 * Holds the names that pattern marks index, and scans the bars for the one pattern that has a
 * detector. A mark is a row number, so the order of the rows carries meaning: moving one would
 * rename existing marks and part kRainOnDuckweed from row 66.
 */
#include "analysis/market/KPatternTable.h"

#include "BaseObject/StkHisData.h"

namespace {

constexpr tagKPATTERN Row(const char* name, int bars = 2) { return {name, 1, bars, 0}; }

}  // namespace

const tagKPATTERN g_KPatternTable[CKPattern::kPatternCount + 1] = {
    {"", 0, 0, 0},
    Row("一手遮天"), Row("芝麻開花"), Row("背水一戰"), Row("趁熱打鐵", 3), Row("直上青雲"),
    Row("彈劍長嘯"), Row("九天射日"), Row("天高雲淡"), Row("螞蟻撼樹"), Row("更上層樓"),
    Row("浪子回頭"), Row("葵花向陽"), Row("映日荷花"), Row("紅旗漫卷"), Row("忍辱負重"),
    Row("極目楚天"), Row("鉛華盡洗"), Row("前仆後繼"), Row("一覽眾山"), Row("登高望遠"),
    Row("孤翁獨釣"), Row("春燕啄泥"), Row("一觸即發"), Row("噴薄而出"), Row("三陽開泰"),
    Row("物極必反"), Row("苦盡甘來"), Row("星星之火"), Row("大地回春"), Row("風捲殘雲"),
    Row("春雨初霽"), Row("春光乍洩"), Row("暗渡陳倉"), Row("改過從新"), Row("定海雙針"),
    Row("黑雲壓城"), Row("殘陽鋪水"), Row("霧鎖高台"), Row("烏雲蓋頂"), Row("見頂三鴉"),
    Row("一瀉千里"), Row("三鴉遮日"), Row("樂極生悲"), Row("月朗星稀"), Row("孔明隕星"),
    Row("願者上鉤"), Row("殘陽返照"), Row("絕頂獨陰"), Row("夕陽無限"), Row("大雁南飛"),
    Row("風雲突變"), Row("窮途末路"), Row("一劍蒼生"), Row("一葉知秋"), Row("落日殘陽"),
    Row("當頭棒喝"), Row("黯然銷魂"), Row("夕陽老鴉"), Row("十面埋伏"), Row("滅頂之災"),
    Row("風狂雨驟"), Row("拾階而下"), Row("火燒連營"), Row("江流浩蕩"), Row("慘淡經營"),
    Row("雨打浮萍"), Row("水漫金山"), Row("覆巢之下"), Row("迴光返照"), Row("無力回天"),
    Row("螳臂擋車"),
};

void MarkKPatterns(const CStkHisData& bars, int* marks)
{
    const tagHISDATA* data = bars.GetData();
    // A rising bar, then one opening inside its body and closing below its open.
    for (int i = 1; i < bars.GetCount() - 1; ++i) {
        // A mark already set is kept, as the first bar of a pair and as the second.
        if (marks[i] >= 1 || marks[i + 1] >= 1) continue;
        const tagHISDATA& a = data[i];
        const tagHISDATA& b = data[i + 1];
        // For example a opens at 10 and closes at 12, then b opens at 11 and closes at 9. Every
        // comparison is strict, so equal prices make no pattern.
        if (a.fClose > b.fOpen && b.fOpen > a.fOpen && a.fOpen > b.fClose) {
            marks[i + 1] = kRainOnDuckweed;
            // With the loop's own step the scan goes on at i + 3, so bar i + 2 starts no pair.
            i += 2;
        }
    }
}
