# Other people's profiles and the profile wizard's page.
target_sources(quorvel_controllers PRIVATE UserController.h UserController.cpp)
# The withdrawals of the user's balance and the adverts kept on this machine.
target_sources(quorvel_controllers PRIVATE WithdrawController.h WithdrawController.cpp AdController.h AdController.cpp)
