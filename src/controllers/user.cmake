# Other people's profiles and the profile wizard's page.
target_sources(quorvel_controllers PRIVATE UserController.h UserController.cpp)
