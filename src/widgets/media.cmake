# The media widgets: the photo and video manager, the video player, the
# file picker and download buttons, the link preview, the variant editor's
# state and the location field.
quorvel_qml(
  QML
    PhotosManagerWidget.qml
    Video.qml
    FileWidget.qml
    DownloadWidget.qml
    LinkWidget.qml
    LocationWidget.qml
  SOURCES
    PhotosManager.h PhotosManager.cpp
    VideoUpload.h VideoUpload.cpp
    PhotoImages.h PhotoImages.cpp
    VideoPlayback.h VideoPlayback.cpp
    DownloadFile.h DownloadFile.cpp
    LinkPreviewer.h LinkPreviewer.cpp
    LocationField.h LocationField.cpp
    AttributeForm.h AttributeForm.cpp
    AttributeChoices.h AttributeChoices.cpp
    PickerChoice.h)
