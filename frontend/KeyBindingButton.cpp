/*
 * Captures a key for a binding and shows its name. activate() saves the caption and sets editing;
 * captureKey() then polls until a key is newly down and passes it to the virtual setKey(), while
 * cancel() puts the saved caption back. Names are looked up by scan code, which a table built once
 * derives from the SDL code.
 */
#include "frontend/KeyBindingButton.h"

#include "frontend/KeyReader.h"
#include "platform/KeyText.h"

#include <cctype>
#include <vector>

namespace {

constexpr int kTableSize = 65535;

std::vector<int> buildTable()
{
    // Codes not filled in below stay 0, the value for an unknown key.
    std::vector<int> table(kTableSize, 0);
    const int entries[][2] = {
        {27, 1}, {45, 12}, {61, 13}, {8, 14}, {9, 15}, {91, 26}, {93, 27}, {13, 28}, {306, 29}, {59, 39},
        {39, 40}, {96, 41}, {304, 42}, {92, 43}, {44, 51}, {46, 52}, {47, 53}, {303, 54}, {268, 55}, {308, 56},
        {32, 57}, {301, 58}, {300, 69}, {302, 70}, {263, 71}, {264, 72}, {265, 73}, {269, 74}, {260, 75},
        {261, 76}, {262, 77}, {270, 78}, {257, 79}, {258, 80}, {259, 81}, {256, 82}, {266, 83}, {292, 87},
        {293, 88}, {294, 100}, {295, 101}, {296, 102}, {272, 141}, {271, 156}, {305, 157}, {267, 181},
        {317, 183}, {307, 184}, {19, 197}, {278, 199}, {273, 200}, {280, 201}, {276, 203}, {275, 205},
        {279, 207}, {274, 208}, {281, 209}, {277, 210}, {127, 211}, {310, 219}, {309, 220}, {319, 221},
    };
    for (const auto& e : entries)
        table[e[0]] = e[1];
    // '1' to '9' become 2 to 10, and '0' follows them with 11.
    for (int d = 1; d <= 9; ++d)
        table['0' + d] = 1 + d;
    table['0'] = 11;
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const int firstCodes[] = {16, 30, 44};
    // Letters run on along each keyboard row: 'q' is 16, 'w' 17, 'a' 30, 'z' 44.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i]; ++i)
            table[static_cast<unsigned char>(rows[r][i])] = firstCodes[r] + i;
    for (int f = 0; f < 10; ++f)
        table[282 + f] = 59 + f;
    return table;
}

}  // namespace

KeyBindingButton::KeyBindingButton() { width = 8.0f; }

int KeyBindingButton::sdlKeyToScanCode(int key)
{
    // Built at the first call and kept, so later lookups are a range check and one read.
    static const std::vector<int> table = buildTable();
    return key >= 0 && key < kTableSize ? table[key] : 0;
}

void KeyBindingButton::activate()
{
    editing = 1;
    savedLabel = label.text;
    label.text = "...";
}

void KeyBindingButton::cancel()
{
    label.text = savedLabel;
    editing = 0;
}

void KeyBindingButton::captureKey()
{
    // Armed as it is taken, so the same press does not also act on the menu.
    const int key = KeyReader::takeNewKey();
    if (key >= 0)
        setKey(key);
}

void KeyBindingButton::setKey(int key)
{
    // The mask keeps the scan code within a byte. A key whose scan code gives no name, and key 256
    // in any case, takes its SDL name instead.
    std::string name = KeyText::keyName(sdlKeyToScanCode(key) & 0xFF);
    if (name.empty() || key == 256)
        name = KeyText::sdlKeyName(key);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    label.text = name;
    editing = 0;
}
