#include "app/shell/AddPlugDlg.h"

#include <cstdio>

#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "platform/res/ResString.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/ShellDialogRes.h"
#include "trading/orderlink/PluginLoader.h"

namespace {

const std::string kPluginsKey = std::string(kSystemKey) + "\\Plugins";
constexpr const char* kOutsideFolder = "插件檔案必須位於安裝資料夾的Plugins目錄下";

}  // namespace

BEGIN_MESSAGE_MAP(CAddPlugDlg, CDialog)
    ON_BN_CLICKED(IDC_PLUG_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_PLUG_BROWSE, OnBrowse)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_PLUG_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

CAddPlugDlg::CAddPlugDlg(CWnd* pParent) : CDialog(IDD_ADD_PLUG, pParent) {}

void CAddPlugDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLUG_LIST, m_list);
    DDX_Control(pDX, IDOK, m_btnAdd);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
    DDX_Control(pDX, IDC_PLUG_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_PLUG_BROWSE, m_btnBrowse);
}

BOOL CAddPlugDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    const int unit = (client.Width() - 18) / 5;
    m_list.InsertColumn(0, "插件名稱", LVCFMT_LEFT, unit);
    m_list.InsertColumn(1, "插件檔案", LVCFMT_LEFT, 3 * unit);
    m_list.InsertColumn(2, "自動執行", LVCFMT_LEFT, unit);
    RefreshList();
    return TRUE;
}

void CAddPlugDlg::RefreshList()
{
    m_list.SetItemCount(static_cast<int>(GetPlugins().size()));
    m_list.Invalidate();
}

void CAddPlugDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const std::vector<PLUG_ST>& plugins = GetPlugins();
    if ((item.mask & LVIF_TEXT) == 0 || item.iItem < 0 || item.iItem >= static_cast<int>(plugins.size())) return;
    const PLUG_ST& plugin = plugins[static_cast<size_t>(item.iItem)];
    const std::string text = item.iSubItem == 0   ? plugin.strName
                             : item.iSubItem == 1 ? plugin.strPath
                                                  : (plugin.nAutorun ? "√" : "");
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

bool CAddPlugDlg::IsInPluginsFolder(const std::string& path) const
{
    return !ResolvePluginPath(path).empty();
}

void CAddPlugDlg::OnOK()
{
    std::string name, path;
    GetDlgItemText(IDC_PLUG_NAME, name);
    GetDlgItemText(IDC_PLUG_PATH, path);
    const int autorun = IsDlgButtonChecked(IDC_PLUG_AUTORUN) == BST_CHECKED ? 1 : 0;
    std::vector<PLUG_ST>& plugins = GetPlugins();
    if (name.empty() || path.empty()) {
        AfxMessageBox(LoadResString(IDS_PLUG_EMPTY));
    } else if (std::any_of(plugins.begin(), plugins.end(), [&](const PLUG_ST& p) { return p.strName == name; })) {
        AfxMessageBox(LoadResString(IDS_PLUG_DUPLICATE));
    } else if (!IsInPluginsFolder(path)) {
        AfxMessageBox(kOutsideFolder);
    } else {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        if (OpenSettingsKey(registry, kPluginsKey + "\\" + name, true) && registry.WriteString("name", name.c_str()) &&
            registry.WriteString("path", path.c_str()) && registry.WriteInt("autorun", autorun)) {
            PLUG_ST plugin;
            plugin.strName = name;
            plugin.strPath = path;
            plugin.nAutorun = autorun;
            plugins.push_back(plugin);
        }
    }
    RefreshList();
}

void CAddPlugDlg::OnRemove()
{
    if (m_list.GetSelectedCount() == 0) return;
    if (AfxMessageBox("是否確認移除選中的項目?", MB_YESNO) != IDYES) return;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    if (!OpenSettingsKey(registry, kPluginsKey, false)) return;
    const std::string builtIn = LoadResString(IDS_PLUG_BUILT_IN);
    std::vector<PLUG_ST>& plugins = GetPlugins();
    for (;;) {
        POSITION pos = m_list.GetFirstSelectedItemPosition();
        const int row = pos ? m_list.GetNextSelectedItem(pos) : -1;
        if (row < 0 || row >= static_cast<int>(plugins.size())) break;
        PLUG_ST& plugin = plugins[static_cast<size_t>(row)];
        if (plugin.strName == builtIn) {
            AfxMessageBox("不允許刪除系統自帶插件");
            break;
        }
        registry.DeleteKey((kPluginsKey + "\\" + plugin.strName).c_str(), FALSE);
        ClosePlugin(plugin);
        plugins.erase(plugins.begin() + row);
        m_list.SetItemState(row, 0, LVIS_SELECTED);
        m_list.DeleteItem(row);
    }
    RefreshList();
}

void CAddPlugDlg::OnBrowse()
{
    std::string path;
    GetDlgItemText(IDC_PLUG_PATH, path);
    CFileDialog dialog(TRUE, nullptr, path.c_str(), OFN_HIDEREADONLY, "插件檔案(*.so)|*.so||", this);
    if (dialog.DoModal() == IDOK) SetDlgItemText(IDC_PLUG_PATH, dialog.GetPathName().c_str());
}
