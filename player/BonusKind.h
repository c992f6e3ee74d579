#pragma once

// What a bonus token gives; the level script spells them "primary" ... "bomb".
enum BonusKind : int {
    kBonusPrimary = 0,
    kBonusSecondary = 1,
    kBonusCash250 = 2,
    kBonusCash500 = 3,
    kBonusCash1000 = 4,
    kBonusBomb = 5,
};
