// CTxtDataManage: the text data sources and their file.
#include "datamanager/TxtDataManage.h"

#include "foundation/FileTypes.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"

CTxtDataManage::CTxtDataManage() = default;
CTxtDataManage::~CTxtDataManage() = default;

CTxtDataManage& GetTxtDataManage()
{
    static CTxtDataManage sources;
    return sources;
}

void CTxtDataManage::SetFolder(const std::string& folder)
{
    m_strFolder = folder;
    m_pFile.reset();
}

std::string CTxtDataManage::GetFilePath() const
{
    return m_strFolder + kFileName;
}

CUserDataFile& CTxtDataManage::File()
{
    if (m_pFile == nullptr) {
        CUserDataFile::Options options;
        options.versionName = kVersionName;
        m_pFile = std::make_unique<CUserDataFile>(GetFilePath(), kFileTypeTextData, options);
    }
    return *m_pFile;
}

bool CTxtDataManage::Load()
{
    DeleteAll();
    const auto read = [this](CArchive& ar) {
        int count = 0;
        ar >> count;
        if (count < 0) throw CArchiveException(CArchiveException::genericException, GetFilePath());
        for (int i = 0; i < count; ++i) {
            auto* source = new CTxtDataDefine;
            Add(source);
            source->Serialize(ar);
        }
    };
    return File().Load(read, [this] { DeleteAll(); }) == CUserDataFile::LoadResult::Loaded;
}

bool CTxtDataManage::Save()
{
    return File().Save([this](CArchive& ar) {
        ar << GetSize();
        for (int i = 0; i < GetSize(); ++i) GetItem(i)->Serialize(ar);
    });
}
