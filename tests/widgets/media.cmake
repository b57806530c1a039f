quorvel_test(quorvel_media_widgets_tests GUI
  SOURCES PhotosManagerTest.cpp DownloadWidgetTest.cpp LocationWidgetTest.cpp LinkWidgetTest.cpp VideoTest.cpp
    AttributeFormTest.cpp FileWidgetTest.cpp MediaViewsTest.cpp
  LIBS quorvel_test_support_qml quorvel_controllers Qt6::Quick
  VIEWS quorvel_widgets)
