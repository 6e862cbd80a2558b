#pragma once

#include <memory>

#include "graph/store/DataFileWriter.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormSave;
}

/// Collects the curves, the header lines and the format of a data file that is to be saved.
class TFormSave : public platform::Form {
    Q_OBJECT

public:
    TFormSave(QWidget* parent, const CurveStore& store, const platform::Locale& locale);
    ~TFormSave() override;

    SaveOptions Options() const;
    void StoreSaveSettings() const;

private:
    void LoadSaveSettings();
    void ShowFormat(const SaveFormat& format);
    void ShowSaveList();

    void ButtonInClick();
    void ButtonOutClick();
    void ButtonAllClick();
    void ButtonTimeDownClick();
    void ButtonDefaultClick();
    void ButtonOKClick();
    void SpeedButton1Click();

    std::unique_ptr<Ui::TFormSave> ui;
    QString defaultPath;
    /// Curve indices; 0 is a blank column.
    std::vector<int> saveList;
    int timeBase = 0;
};

}  // namespace graph
