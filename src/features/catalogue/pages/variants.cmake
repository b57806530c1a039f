# The variants page, the variant form and its attribute and feature pickers.
quorvel_qml(
  QML
    ProductVariantsPage.qml
    widgets/VariantFormWidget.qml
    widgets/VariantAttributeFormWidget.qml
    widgets/FeatureModelFormWidget.qml
    widgets/VariantChoiceSheet.qml
    widgets/VariantConfirmDialog.qml
  SOURCES
    VariantsModel.h
    VariantsModel.cpp
    VariantForm.h
    VariantForm.cpp
    VariantAttributeForm.h
    VariantAttributeForm.cpp
    FeatureModelForm.h
    FeatureModelForm.cpp)
