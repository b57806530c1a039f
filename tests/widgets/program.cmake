# The home sections as start-up wires them; the program's QML plugin is
# imported once in this target.
quorvel_test(quorvel_home_sections_program_tests GUI
  SOURCES HomeSectionsProgramTest.cpp
  LIBS quorvel_app quorvel_test_support Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)
