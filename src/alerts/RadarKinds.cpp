/*
 * Holds one constant table of texts and colours, indexed by event kind, and hands out references
 * that stay valid.
 */
#include "alerts/RadarKinds.h"

namespace {

// A row's position is its kind, so the rows must keep ERadarKind's order.
constexpr tagRADAR_KIND_INFO kKinds[kRadarKinds] = {
    {"火箭發射", "火箭", RGB(255, 0, 0)},    {"大筆主買", "大買", RGB(170, 0, 0)},
    {"有大買盤", "買盤", RGB(238, 153, 34)}, {"封漲停板", "封漲", RGB(187, 34, 204)},
    {"漲停開啟", "漲開", RGB(204, 136, 238)}, {"高台跳水", "跳水", RGB(51, 102, 255)},
    {"大筆主賣", "大賣", RGB(0, 102, 0)},    {"有大賣盤", "賣盤", RGB(102, 102, 153)},
    {"封跌停板", "封跌", RGB(0, 0, 255)},    {"跌停開啟", "跌開", RGB(0, 204, 255)},
    {"巨額成交", "巨額", RGB(0, 0, 0)},      {"大幅放量", "放量", RGB(102, 102, 102)},
    {"當日新高", "新高", RGB(204, 0, 0)},    {"當日新低", "新低", RGB(0, 128, 0)},
    // A warm and a cool colour, as the rise and fall kinds have.
    {"低開長陽", "低陽", RGB(255, 102, 0)},  {"高開長陰", "高陰", RGB(0, 102, 153)},
};

}  // namespace

const tagRADAR_KIND_INFO& GetRadarKindInfo(int kind)
{
    // Kinds -1 and 16 both give row 0.
    return kKinds[kind >= 0 && kind < kRadarKinds ? kind : 0];
}
