# Staff members and roles; the staff store form uses the store layer.
target_sources(quorvel_models PRIVATE
  staff/Administrator.h staff/Administrator.cpp
  staff/Role.h staff/Role.cpp staff/RoleNames.h)
target_link_libraries(quorvel_models PUBLIC quorvel_database)
set_source_files_properties(staff/Administrator.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
