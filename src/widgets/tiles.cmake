# The tiles, listing grids and lists, shop tiles and home sections, with the
# view models of the ones that load their own rows.
quorvel_qml(
  SOURCES
    TileRules.h TileRules.cpp
    HomeSections.h HomeSections.cpp
    WishListPicker.h WishListPicker.cpp
    CategoryChooser.h CategoryChooser.cpp
    SectionLoaders.h SectionLoaders.cpp
    StaggeredColumns.h StaggeredColumns.cpp)
