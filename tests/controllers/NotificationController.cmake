quorvel_test(quorvel_notification_controller_tests
  SOURCES NotificationControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support QCoro6::Network)
