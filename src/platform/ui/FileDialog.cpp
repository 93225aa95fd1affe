/*
 * Lets the user choose files to open or save in a Qt file dialog set up from m_ofn. MakeChooser
 * builds the dialog, and its accept asks MayAccept, which applies the OFN_* checks and stores the
 * approved paths in m_paths. TakeResult then writes the chosen filter back to m_ofn. The path
 * getters derive their answers from m_paths, so they give empty results until a choice has been
 * approved.
 */
#include "platform/ui/FileDialog.h"

#include <QFileDialog>

#include <filesystem>

#include "platform/base/PathMap.h"
#include "platform/sys/UiService.h"

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {

bool HasWildcard(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

// The pattern must contain "%s"; without it find gives npos and replace throws. The path is
// inserted as plain text, so a '%' in it has no effect.
std::string Formatted(const char* pattern, const std::string& path)
{
    std::string text = pattern;
    text.replace(text.find("%s"), 2, path);
    return text;
}

// The chooser: asks the dialog before it lets a choice end it.
class CFileChooser : public QFileDialog {
public:
    // The dialog outlives its window, and so its chooser.
    explicit CFileChooser(CFileDialog* pDialog) : m_pDialog(pDialog) {}

    // When MayAccept refuses, the base accept is not called, so the chooser stays open for another
    // choice.
    void accept() override
    {
        std::vector<std::string> files;
        for (const QString& file : selectedFiles())
            files.push_back(file.toStdString());
        if (m_pDialog->MayAccept(files))
            QFileDialog::accept();
    }

private:
    CFileDialog* m_pDialog;
};

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpen(bOpenFileDialog != FALSE), m_strFileName(Slashed(lpszFileName)),
      m_strFilter(lpszFilter != nullptr ? lpszFilter : "")
{
    m_ofn.Flags = dwFlags;
    m_strDefExt = lpszDefExt != nullptr ? lpszDefExt : "";
    // "*.WAV" and ".WAV" both mean the extension WAV.
    while (!m_strDefExt.empty() && (m_strDefExt[0] == '*' || m_strDefExt[0] == '.'))
        m_strDefExt.erase(0, 1);
}

std::vector<std::string> CFileDialog::QtFilters(const std::string& filter)
{
    std::vector<std::string> filters;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (name.isEmpty() || patterns.isEmpty())
            break;
        // "公式檔案(*.alg;*.fnc)": the patterns are added again in Qt's form.
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
        QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : list)
            p = p.trimmed();
        filters.push_back(QStringLiteral("%1 (%2)").arg(name, list.join(QLatin1Char(' '))).toStdString());
    }
    return filters;
}

std::string CFileDialog::Title() const
{
    if (m_ofn.lpstrTitle != nullptr)
        return m_ofn.lpstrTitle;
    return m_bOpen ? "開啟舊檔" : "另存新檔";
}

QDialog* CFileDialog::MakeChooser()
{
    auto* chooser = new CFileChooser(this);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    // MayAccept asks about overwriting itself, when OFN_OVERWRITEPROMPT is set; Qt's own question
    // would come on top of it.
    chooser->setOption(QFileDialog::DontConfirmOverwrite);
    chooser->setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    const bool bMulti = m_bOpen && (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0;
    // AnyFile serves for opening a single file too, because MayAccept decides from the flags
    // whether it must exist.
    chooser->setFileMode(bMulti ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    QStringList filters;
    for (const std::string& f : QtFilters(m_strFilter))
        filters << QString::fromStdString(f);
    // The folder and the name (or the patterns) of the initial file name.
    std::string dir;
    std::string name = m_strFileName;
    if (const auto slash = m_strFileName.rfind('/'); slash != std::string::npos) {
        dir = m_strFileName.substr(0, slash + 1);
        name = m_strFileName.substr(slash + 1);
    }
    // An initial folder from the caller wins over the one in the file name.
    if (m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0')
        dir = Slashed(m_ofn.lpstrInitialDir);
    // A name such as "*.alg;*.fnc" is not a file to preselect but a filter, "*.alg *.fnc (*.alg
    // *.fnc)", placed ahead of the caller's.
    if (HasWildcard(name)) {
        filters.prepend(QStringLiteral("%1 (%1)").arg(QString::fromStdString(name).replace(QLatin1Char(';'), QLatin1Char(' '))));
        name.clear();
    }
    if (!filters.isEmpty()) {
        chooser->setNameFilters(filters);
        // nFilterIndex counts from 1, so 3 picks filters[2]. With 0 or 1 the first filter stays,
        // which Qt selects by itself, and a number past the list is ignored.
        const int index = static_cast<int>(m_ofn.nFilterIndex) - 1;
        if (index > 0 && index < filters.size())
            chooser->selectNameFilter(filters[index]);
    }
    const std::string mapped = dir.empty() ? std::string() : MapPath(dir);
    if (!mapped.empty() && std::filesystem::is_directory(mapped))
        chooser->setDirectory(QString::fromStdString(mapped));
    if (!name.empty())
        chooser->selectFile(QString::fromStdString(name));
    return chooser;
}

// Looks for a dot in the last path component only: with the extension "txt", "a.b/list" becomes
// "a.b/list.txt", while "list.dat" stays as it is.
std::string CFileDialog::WithDefaultExt(const std::string& path) const
{
    if (m_strDefExt.empty())
        return path;
    const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    return name.find('.') == std::string::npos ? path + "." + m_strDefExt : path;
}

// Works out all paths first, then checks them in turn and stops at the first refusal after telling
// the user. m_paths is replaced only when every path has passed, so a refused choice leaves it
// unchanged.
bool CFileDialog::MayAccept(const std::vector<std::string>& files)
{
    if (files.empty())
        return false;
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        // An existing name is found whatever its case, as on Windows.
        const std::string path = WithDefaultExt(file);
        const std::string found = MapPath(path);
        // A file that does not exist yet keeps the name as it was typed.
        paths.push_back(std::filesystem::exists(found) ? found : path);
    }
    for (const std::string& path : paths) {
        const std::filesystem::path p(path);
        const bool bExists = std::filesystem::exists(p);
        // The folder is checked before the file, so a missing folder is reported as such and not
        // as a missing file.
        if ((m_ofn.Flags & OFN_PATHMUSTEXIST) != 0 && !std::filesystem::is_directory(p.parent_path())) {
            AfxMessageBox(Formatted("%s\n路徑不存在。\n請確認路徑是否正確。", path), MB_ICONEXCLAMATION);
            return false;
        }
        if (m_bOpen && (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !bExists) {
            AfxMessageBox(Formatted("%s\n找不到檔案。\n請確認檔名是否正確。", path), MB_ICONEXCLAMATION);
            return false;
        }
        if (!m_bOpen && bExists && (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0 &&
            AfxMessageBox(Formatted("%s 已經存在。\n要取代它嗎?", path), MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
    }
    m_paths = std::move(paths);
    return true;
}

// Expects the chooser from MakeChooser, with m_strFileName unchanged since. Normally the first
// filter gives 1; with the initial patterns in front, they give 0 and the caller's first filter,
// at index 1, gives 1. Without filters the index is -1 and nFilterIndex is kept.
void CFileDialog::TakeResult(QDialog* pChooser)
{
    auto* chooser = static_cast<QFileDialog*>(pChooser);
    const int index = static_cast<int>(chooser->nameFilters().indexOf(chooser->selectedNameFilter()));
    // The filter of the initial patterns is not one of the caller's.
    const bool bPatterns = HasWildcard(m_strFileName.substr(m_strFileName.rfind('/') == std::string::npos ? 0 : m_strFileName.rfind('/') + 1));
    if (index >= 0)
        m_ofn.nFilterIndex = static_cast<DWORD>(index + (bPatterns ? 0 : 1));
}

std::string CFileDialog::GetPathName() const
{
    return m_paths.empty() ? std::string() : m_paths.front();
}

std::string CFileDialog::GetFileName() const
{
    const std::string path = GetPathName();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The part after the last dot: "a.tar.gz" gives "gz", and GetFileTitle gives "a.tar".
std::string CFileDialog::GetFileExt() const
{
    const std::string name = GetFileName();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const
{
    const std::string name = GetFileName();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Comes without the closing slash: "/data/a.txt" gives "/data".
std::string CFileDialog::GetFolderPath() const
{
    const std::string path = GetPathName();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A POSITION holds the index plus one, so that null is free to mean the end.
POSITION CFileDialog::GetStartPosition() const
{
    return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

// With two paths, position 1 gives the first and moves on to 2, which gives the second and sets
// pos to null. A position out of range gives an empty string and also ends the walk.
std::string CFileDialog::GetNextPathName(POSITION& pos) const
{
    const auto index = static_cast<size_t>(reinterpret_cast<UINT_PTR>(pos));
    if (index == 0 || index > m_paths.size()) {
        pos = nullptr;
        return {};
    }
    pos = index < m_paths.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 1)) : nullptr;
    return m_paths[index - 1];
}
