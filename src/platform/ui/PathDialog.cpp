/*
 * Wraps a Qt folder chooser in the steps of a common dialog. The constructor keeps the texts and
 * the start folder, MakeChooser builds the dialog from them, and TakeResult copies the selected
 * folder into m_strPath, where GetPathName reads it. The prompt needs a row above the file dialog,
 * so an outer dialog holds both and ends with the inner one's result.
 */
#include "platform/ui/PathDialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <filesystem>

#include "platform/base/PathMap.h"

IMPLEMENT_DYNAMIC(CPathDialog, CCommonDialog)

namespace {

// The prompt over a folder chooser; the chooser's answer is the wrapper's.
class CFolderChooser : public QDialog {
public:
    CFolderChooser(const QString& prompt, const QString& start)
    {
        auto* layout = new QVBoxLayout(this);
        if (!prompt.isEmpty())
            layout->addWidget(new QLabel(prompt, this));
        m_pFiles = new QFileDialog(this, QString(), start);
        // A QFileDialog is a window by itself; this flag makes it lie in the layout as a plain
        // child.
        m_pFiles->setWindowFlags(Qt::Widget);
        // A native dialog would open as a window of its own and could not be embedded.
        m_pFiles->setOption(QFileDialog::DontUseNativeDialog);
        m_pFiles->setOption(QFileDialog::ShowDirsOnly);
        m_pFiles->setFileMode(QFileDialog::Directory);
        layout->addWidget(m_pFiles);
        // OK or Cancel ends only the embedded dialog; without this link the outer one would stay
        // open around it.
        connect(m_pFiles, &QDialog::finished, this, [this](int result) { done(result); });
    }
    QFileDialog* Files() const { return m_pFiles; }

private:
    QFileDialog* m_pFiles;
};

}  // namespace

CPathDialog::CPathDialog(LPCTSTR lpszCaption, LPCTSTR lpszTitle, LPCTSTR lpszInitialPath, CWnd* pParent)
    : CCommonDialog(pParent), m_strCaption(lpszCaption != nullptr ? lpszCaption : ""),
      m_strPrompt(lpszTitle != nullptr ? lpszTitle : ""), m_strInitial(Slashed(lpszInitialPath))
{
}

std::string CPathDialog::Title() const
{
    return m_strCaption.empty() ? "瀏覽資料夾" : m_strCaption;
}

QDialog* CPathDialog::MakeChooser()
{
    const std::string mapped = m_strInitial.empty() ? std::string() : MapPath(m_strInitial);
    // A path that is missing or names a file is dropped, and Qt picks the starting folder.
    const bool bExists = !mapped.empty() && std::filesystem::is_directory(mapped);
    return new CFolderChooser(QString::fromStdString(m_strPrompt), bExists ? QString::fromStdString(mapped) : QString());
}

void CPathDialog::TakeResult(QDialog* pChooser)
{
    // The cast relies on MakeChooser, which makes no other kind of dialog.
    const QStringList chosen = static_cast<CFolderChooser*>(pChooser)->Files()->selectedFiles();
    m_strPath = chosen.isEmpty() ? std::string() : chosen.front().toStdString();
}
