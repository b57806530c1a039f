# The on-device photo search over generated pictures.
quorvel_test(quorvel_image_matching_tests GUI
  SOURCES ImageMatchingTest.cpp
  LIBS quorvel_controllers quorvel_ai quorvel_test_support Qt6::Gui)
