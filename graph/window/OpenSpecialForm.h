#pragma once

#include <memory>

#include "graph/store/TemplateImport.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormOpenSpecial;
}

/// Shows the first lines of a foreign text file, in which the user marks the data.
class TFormOpenSpecial : public platform::Form {
    Q_OBJECT

public:
    /// Throws platform::Error if the file cannot be read.
    TFormOpenSpecial(QWidget* parent, const QString& fileName, const platform::Locale& locale);
    ~TFormOpenSpecial() override;

    ImportTemplate Template() const;

private:
    void SetUpGrid();
    void OfferFormats();
    void FillPreview();
    void MarkData();
    /// Of a line counted from 1, cut with the list separator that is chosen now.
    QStringList TokensOfLine(int line) const;

    void ComboBoxDecimalSeparatorChange();
    void ComboBoxListSeparatorChange();
    void ButtonOK1Click();

    std::unique_ptr<Ui::TFormOpenSpecial> ui;
    const platform::Locale& locale;
    std::vector<std::string> lines;
};

}  // namespace graph
