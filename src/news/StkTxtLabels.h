// CStkTxtLabels: the company text's label template ("F10Title.ini" in the System folder) and
// the labels it gives for the profile shown. Each section of the template is named by a keyword
// that identifies a kind of company text when it occurs in the text's first 200 bytes; each of
// its values reads "label=head marker", optionally followed by "|*|" and a tail marker. The
// file is made with its default content when missing. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "app/IniFile.h"
#include "platform/base/WinTypes.h"

class CStkTxtLabels {
public:
    static constexpr const char* kFileName = "F10Title.ini";
    // Bytes (code page 950) of the profile in which section keywords are looked for.
    static constexpr size_t kLabelSourceBytes = 200;

    // The default template as the file holds it: code page 950, CR LF, no final line break.
    static std::string DefaultTemplateBytes();
    // The first kLabelSourceBytes of the profile, cut at a character boundary.
    static std::string LabelSourceText(const std::string& profile);
    // The template's path in the program's System folder; empty before the folders are known.
    static std::string TemplatePath();

    // Reads the template of the program's System folder, writing the default one first when
    // there is none. FALSE (and no labels from ParseTitles) when it cannot be read.
    BOOL LoadTitleTemplate();
    // The labels of every section whose name occurs in the label source text, in file order.
    void ParseTitles(const std::string& labelSource);

    BOOL IsTemplateRead() const { return m_bTemplateRead; }
    const std::vector<std::string>& GetLabels() const { return m_labels; }
    const std::vector<std::string>& GetHeadMarkers() const { return m_heads; }
    const std::vector<std::string>& GetTailMarkers() const { return m_tails; }

private:
    void AddSection(int section);

    CIniFile m_template;
    BOOL m_bTemplateRead = FALSE;
    std::vector<std::string> m_labels;
    std::vector<std::string> m_heads;  // per label, the text that starts its part of the profile
    std::vector<std::string> m_tails;  // per label, the text that ends it; may be empty
};
