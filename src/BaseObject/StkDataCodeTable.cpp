// CStkData: a market's code table, a text of codes and names that creates the market's missing
// securities and renames the changed ones.
#include <string>
#include <vector>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/ImportFile.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kWrongMarket = "代碼表檔案對應市場有誤,請選擇正確的市場";
constexpr size_t kMaxTableNameBytes = 20;

}  // namespace

int CStkData::ImportCodeTable(CStkMarket& market, const std::string& path)
{
    bool refused = false;
    const int created = RunImport(path, [&](CImportFile& file, int& count) {
        std::string line;
        file.ReadTextLine(line);  // the first line names the table
        if (!file.ReadTextLine(line) || line.substr(0, kMarketCodeLength) != market.GetMarketCode()) {
            refused = true;
            return;
        }
        std::vector<std::string> columns;
        while (file.ReadTextLine(line)) {
            SplitString(line, columns, "\t");
            if (columns.size() < 2 || !market.AcceptsCode(columns[0]) || Cp950Length(columns[1]) > kMaxTableNameBytes)
                continue;
            const std::string name = CutToCp950Length(columns[1], static_cast<size_t>(market.m_nSecondLimit));
            int added = market.GetMarketIndex();
            GetOrAddStk(added, columns[0], name, false);
            count += added;
        }
    });
    if (refused) {
        AfxMessageBox(kWrongMarket);
        return 0;
    }
    market.SaveStkFiles();
    return created;
}
